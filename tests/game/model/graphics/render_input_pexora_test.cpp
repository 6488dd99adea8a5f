#include "game/model/graphics/render_input_pexora.h"

#include "game/model/player_data/player_data.h"
#include "tests/game/model/player_data/player_data_fixture.h"

namespace
{
class RenderInputPexoraTest : public PexoraTest::CPlayerDataTest
{
};

// The render size follows the player's quality: 720, 820 or 920 pixels wide at most (the settings round
// up after a float division, so a pixel more may come out).
TEST_F(RenderInputPexoraTest, RendersAtTheSettingsSizeWithFourSamplesAndDeepDepth)
{
    Platform::CGraphicsSettings::Get().SetScreenSize({1080, 1920});
    const auto data = MakeData();
    const Pexora::CRenderInputPexora input([&data] { return &data->Settings(); });
    const struct
    {
        Pexora::ESettingsQuality Quality;
        int Width;
    } cases[] = {{Pexora::ESettingsQuality::Low, 720},
                 {Pexora::ESettingsQuality::Medium, 820},
                 {Pexora::ESettingsQuality::Epic, 920}};
    for (const auto& c : cases)
    {
        data->Settings().SetQuality(c.Quality);
        const VelmoEngine::SRenderImageConfig config = input.GetConfig();
        EXPECT_EQ(glm::ivec2(config.width, config.height), data->Settings().RawScreenSize());
        EXPECT_NEAR(config.width, c.Width, 1);
        EXPECT_EQ(config.aaSteps, 4);
        EXPECT_EQ(config.depth, 24);
        EXPECT_EQ(config.name, "Input");
    }
}
// Before the player data is loaded there is no quality yet: the view renders at the screen's size.
TEST_F(RenderInputPexoraTest, WithoutSettingsRendersAtTheScreenSize)
{
    Platform::CGraphicsSettings::Get().SetScreenSize({1080, 1920});
    const Pexora::CRenderInputPexora input([] { return nullptr; });
    const VelmoEngine::SRenderImageConfig config = input.GetConfig();
    EXPECT_EQ(glm::ivec2(config.width, config.height), glm::ivec2(1080, 1920));
    EXPECT_EQ(config.depth, 24);
}
}  // namespace
