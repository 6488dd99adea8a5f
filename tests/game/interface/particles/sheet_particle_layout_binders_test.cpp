/*
 * Takes layout JSON through registration and checks what reaches a sheet particle's settings. The
 * fixture registers the component types before any layout text is read, and its helper wraps extra
 * particle fields in a minimal layout and hands back the registration error, if any. One test
 * carries the shipped coin layout on to an instantiated object; the other expects malformed fields
 * to be refused with a message naming them.
 */
#include "game/interface/particles/sheet_particle_layout_binders.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/foundation/bundles/asset_loader.h"
#include "engine/presentation/layout/layout_library.h"
#include "engine/presentation/particles/ui_sheet_image.h"
#include "engine/presentation/particles/ui_sheet_particle.h"
#include "platform/object/templates.h"
#include "platform/object/world.h"

namespace PexoraTest
{
namespace
{
class SheetParticleLayoutTest : public ::testing::Test
{
protected:
    SheetParticleLayoutTest() { Pexora::RegisterSheetParticleLayoutComponents(); }
    // Only a successful Register leaves "Test/Particle" behind, and the coin test never adds it,
    // so this call also runs for a name that was not registered.
    ~SheetParticleLayoutTest() override
    {
        Platform::CTemplateRegistry::Unregister("Test/Particle");
        Pexora::UnregisterSheetParticleLayoutComponents();
    }

    // The fields are spliced in right after the type string, so they must be empty or start with a
    // comma: `, "rows": 2` gives `{"type": "CUiSheetParticle", "rows": 2}`.
    static std::optional<std::string> Register(const std::string& particleFields)
    {
        return VelmoEngine::CLayoutLibrary::Register(
            "Layouts/Test/Particle.json",
            R"({"root": {"name": "Particle", "rect": {"size": [64, 64]},
                "components": [{"type": "CUiSheetParticle")" +
                particleFields + R"(}],
                "children": [{"name": "Image", "components": [{"type": "CUiSheetImage", "sprite": "Coin"}]}]}})");
    }
};

TEST_F(SheetParticleLayoutTest, TheShippedCoinParticleBindsItsRangesCurvesAndImage)
{
    const std::string file = "Layouts/Hud/CoinParticle.json";
    const std::optional<std::string> text = VelmoEngine::CAssetLoader::ReadText(file);
    ASSERT_TRUE(text);
    const std::optional<std::string> error = VelmoEngine::CLayoutLibrary::Register(file, *text);
    ASSERT_FALSE(error) << *error;
    Platform::CWorld world;
    // The template's name is the file's path without "Layouts/" and ".json".
    auto* particle = world.InstantiateWith<VelmoEngine::CUiSheetParticle>("Hud/CoinParticle");
    ASSERT_NE(particle, nullptr);
    const VelmoEngine::SUiSheetParticleSettings& settings = particle->Settings();
    EXPECT_LT(settings.moveDurationMinMax.Min, settings.moveDurationMinMax.Max);
    EXPECT_FALSE(settings.popMoveSpeedCurves.empty());
    ASSERT_EQ(settings.moveSpeedCurves.size(), 2u);
    EXPECT_FLOAT_EQ(settings.moveSpeedCurves[0].Evaluate(1.0f), 1.0f) << "lands on the counter";
    auto* image = particle->Object().GetComponentInChildren<VelmoEngine::CUiSheetImage>(true);
    ASSERT_NE(image, nullptr);
    EXPECT_FALSE(image->RaycastTarget());
    Platform::CTemplateRegistry::Unregister("Hud/CoinParticle");
}

TEST_F(SheetParticleLayoutTest, BadSettingsStopTheLayoutNamingTheField)
{
    // In order: a range whose minimum exceeds its maximum, a key with a single number, a curve
    // whose keys are bare numbers instead of lists, a row beyond the two there are, and a field
    // the component does not know.
    const struct
    {
        const char* Fields;
        const char* Named;
    } cases[] = {
        {R"(, "moveDuration": [0.7, 0.4])", "moveDuration"},
        {R"(, "moveSpeedCurves": [[[0, 0], [1]]])", "moveSpeedCurves"},
        {R"(, "popScaleCurves": [[0, 1]])", "popScaleCurves"},
        {R"(, "rows": 2, "rowToDisplay": 3)", "row"},
        {R"(, "curves": [])", "curves"},
    };
    for (const auto& c : cases)
    {
        const std::optional<std::string> error = Register(c.Fields);
        ASSERT_TRUE(error) << c.Fields;
        EXPECT_NE(error->find(c.Named), std::string::npos) << *error;
        EXPECT_NE(error->find("Particle"), std::string::npos) << *error;
    }
    // Keys of four numbers are accepted. This also shows that the helper's own layout is valid, so
    // the errors above come from the spliced fields.
    EXPECT_FALSE(Register(R"(, "moveSpeedCurves": [[[0, 0, 0, 0], [1, 1, 2, 2]]])"));
}
}  // namespace
}  // namespace PexoraTest
