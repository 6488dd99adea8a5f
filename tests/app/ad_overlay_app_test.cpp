#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <memory>
#include <vector>

#include "app/application.h"
#include "platform/ads/ad_overlay.h"
#include "platform/ads/ad_sdk.h"
#include "platform/core/quit_request.h"
#include "platform/input/scripted_input_source.h"
#include "platform/render3d/image.h"
#include "platform/ui/clickable.h"
#include "services/ads_manager_pexora.h"
#include "tests/app/scratch_folder.h"
#include "tests/common/gl_window.h"

namespace
{
using Pexora::CApplication;
using Platform::CAdOverlay;

// Runs a test's step in every frame's Tick until the step says it is done.
class CFrameScript final : public Platform::CComponent
{
public:
    explicit CFrameScript(std::function<bool()> step) : m_step(std::move(step)) {}

protected:
    void Tick() override
    {
        if (!m_done && m_step())
        {
            m_done = true;
            Platform::CQuitRequest::Request(Pexora::kExitOk, "the script is done");
        }
    }

private:
    std::function<bool()> m_step;
    bool m_done = false;
};

// Mean of the red, green and blue channels over the image. [Units: 0..255]
double MeanBrightness(const Platform::SImage& image)
{
    double sum = 0.0;
    const size_t pixels = static_cast<size_t>(image.Width) * static_cast<size_t>(image.Height);
    for (size_t i = 0; i < pixels; ++i)
        sum += (image.Rgba[i * 4] + image.Rgba[i * 4 + 1] + image.Rgba[i * 4 + 2]) / 3.0;
    return pixels == 0 ? 0.0 : sum / static_cast<double>(pixels);
}

// The game in a real window, its player scripted, asking the ad network for a rewarded ad that the
// network plays as to a player: the overlay shows it until it ends or its close button is clicked.
class AdOverlayAppTest : public ::testing::Test
{
protected:
    // A safety net: the script ends the run long before.
    static constexpr uint64_t kFrameLimit = 20000;

    enum class EStage : uint8_t
    {
        None = 0,
        WaitForAds = 1,
        AdShown = 2,
        Answered = 3,
    };

    void SetUp() override
    {
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        if (!PexoraTest::CanOpenGlWindow())
            GTEST_SKIP() << "no OpenGL 3.3 context can be made here";
        Pexora::SAppOptions options;
        options.DataDir = (scratch.Path() / "data").string();
        options.Frames = kFrameLimit;
        // The ad's seconds count in frames, so a slow machine does not end it before it is drawn.
        options.FixedFrameStep = true;
        app = std::make_unique<CApplication>(options);
        auto input = std::make_unique<Platform::CScriptedInputSource>();
        player = input.get();
        ASSERT_TRUE(app->Start(nullptr, std::move(input)));
        // Added after the interface's, so it reads the frame the interface has drawn.
        app->World().AddPhaseHandler(Platform::EFramePhase::Render,
                                     [this]
                                     {
                                         if (captureNext)
                                             captured = app->GraphicsDevice().ReadPixels(nullptr, shot);
                                         captureNext = false;
                                     });
    }

    // Waits for the game's ads, asks for a rewarded ad of adSeconds, then runs step in each frame
    // the ad is on screen until step returns true; the run ends once the ad has answered.
    void WatchRewardedAd(double adSeconds, const std::function<bool()>& whileShown)
    {
        EStage stage = EStage::WaitForAds;
        int framesAfterAnswer = 0;
        auto step = [&]
        {
            switch (stage)
            {
                case EStage::WaitForAds:
                {
                    Pexora::CAdsManagerPexora* ads = AdsManager();
                    if (ads == nullptr || !ads->IsAdReady(VelmoEngine::EAdPlacement::Rewarded))
                        return false;
                    Platform::CAdSdk::Current().SetAdSeconds(adSeconds);
                    ads->TryPlayAd([this] { ++finished; }, [this] { ++failed; },
                                   Pexora::EAdSourceRewarded::SmallCoinsPack);
                    stage = EStage::AdShown;
                    return false;
                }
                case EStage::AdShown:
                    if (Overlay().IsAdShown())
                        shownOnce = true;
                    if (finished + failed > 0)
                    {
                        stage = EStage::Answered;
                        return false;
                    }
                    if (Overlay().IsAdShown())
                        whileShown();
                    return false;
                case EStage::Answered:
                    // A frame for the overlay to follow the network, one to draw it.
                    if (++framesAfterAnswer <= 2)
                        return false;
                    shownAtEnd = Overlay().IsAdShown();
                    showingAtEnd = Platform::CAdSdk::Current().ShowingAd();
                    return true;
                case EStage::None:
                    break;
            }
            return true;
        };
        Platform::CObject& script = app->World().CreateObject("Script");
        app->World().DontDestroyOnLoad(script);
        script.AddComponent<CFrameScript>(step);
        EXPECT_EQ(app->Run(), Pexora::kExitOk);
        EXPECT_LT(app->FramesRun(), kFrameLimit) << "the script ended the run";
    }

    Pexora::CAdsManagerPexora* AdsManager() const
    {
        std::vector<Pexora::CAdsManagerPexora*> found;
        app->World().FindObjectsOfType(found);
        return found.empty() ? nullptr : found.front();
    }
    CAdOverlay& Overlay() const
    {
        std::vector<CAdOverlay*> found;
        app->World().FindObjectsOfType(found);
        return *found.at(0);
    }
    // The close button's centre in window points (origin at the top left), as a player clicks it.
    glm::vec2 CloseButtonPoint() const
    {
        const Platform::CRectTransform& rect = *Overlay().CloseButton().RectTransform();
        const glm::vec4 centre = rect.LocalToScreen() * glm::vec4(rect.Rect().Center(), 0.0f, 1.0f);
        return {centre.x, app->UiSystem().Screen().Size().y - centre.y};
    }

    PexoraTest::CScratchFolder scratch;
    std::unique_ptr<CApplication> app;
    Platform::CScriptedInputSource* player = nullptr;
    bool captureNext = false;
    bool captured = false;
    Platform::SImage shot;
    int finished = 0;
    int failed = 0;
    bool shownOnce = false;
    bool shownAtEnd = true;
    Platform::EAdSdkAd showingAtEnd = Platform::EAdSdkAd::None;
};

TEST_F(AdOverlayAppTest, AnAdWatchedToItsEndPaysAndLeavesTheScreen)
{
    bool framed = false;
    WatchRewardedAd(0.5,
                    [&]
                    {
                        if (!framed)
                            captureNext = framed = true;
                        return false;
                    });

    EXPECT_TRUE(shownOnce);
    ASSERT_TRUE(captured) << "the window was read while the ad showed";
    EXPECT_LT(MeanBrightness(shot), 40.0) << "the dark panel covers the game";
    EXPECT_EQ(finished, 1) << "watched: the reward";
    EXPECT_EQ(failed, 0);
    EXPECT_FALSE(shownAtEnd);
    EXPECT_EQ(showingAtEnd, Platform::EAdSdkAd::None);
}

TEST_F(AdOverlayAppTest, AnAdClosedEarlyPaysNothing)
{
    int shownFrames = 0;
    glm::vec2 close{0.0f};
    WatchRewardedAd(600.0,
                    [&]
                    {
                        switch (shownFrames++)
                        {
                            case 0:
                                captureNext = true;
                                close = CloseButtonPoint();
                                player->MovePointer(close);
                                break;
                            case 1:
                                player->PressButton(0, close);
                                break;
                            case 2:
                                player->ReleaseButton(0, close);
                                break;
                            default:
                                break;
                        }
                        return false;
                    });

    EXPECT_TRUE(shownOnce);
    ASSERT_TRUE(captured);
    EXPECT_LT(MeanBrightness(shot), 40.0);
    EXPECT_EQ(failed, 1) << "closed: no reward";
    EXPECT_EQ(finished, 0);
    EXPECT_LT(shownFrames, 10) << "the click closed it, not the ad's end";
    EXPECT_FALSE(shownAtEnd);
    EXPECT_EQ(showingAtEnd, Platform::EAdSdkAd::None);
}
}  // namespace
