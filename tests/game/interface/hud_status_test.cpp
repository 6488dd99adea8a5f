/*
 * Drives a frame-rate label, a loading bar and a pool of markers in a bare world whose objects are
 * built by hand. The tests bind each component's references, move time on with world.Step, and
 * read the outcome from the platform's text, image and canvas group components. What a step shows
 * depends on the steps before it, so the phases inside a test run in a fixed order. The world owns
 * the objects; the tests keep plain pointers and references to them.
 */
#include <gtest/gtest.h>

#include <memory>

#include "game/interface/ui_fps_counter.h"
#include "game/interface/ui_loading_screen.h"
#include "game/interface/ui_marker_manager.h"
#include "platform/device/graphics_settings.h"
#include "platform/object/world.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace PexoraTest
{
namespace
{
using Pexora::CUiMarker;
using Pexora::EMarkerColor;
using Pexora::EMarkerType;

// The rate over the target rate, smoothed, shown only on every tenth frame and only when it moved.
TEST(UiFpsCounterTest, ShowsTheSmoothedRateOverTheTargetRate)
{
    // This becomes the number after the slash and stays 60 while the measured rate falls to 30.
    // The settings are reached through a global accessor, hence the Reset at the end of the test.
    Platform::CGraphicsSettings::Get().SetTargetFrameRate(60);
    Platform::CWorld world;
    Platform::CObject& object = world.CreateObject("Fps");
    auto* text = object.AddComponent<Platform::CText>();
    // Built detached so that its label is bound before the object takes the counter over; after
    // the move only the returned reference may be used.
    auto counter = std::make_unique<Pexora::CUiFpsCounter>();
    counter->label.SetTextElement(text);
    Pexora::CUiFpsCounter& fps = *object.AddComponent(std::move(counter));

    struct SPhase
    {
        double FrameSeconds;
        int Frames;
        const char* Shown;
    };
    // All phases run on the same counter, so each starts from the smoothed rate the last one left.
    // Five frames end before the first tenth frame, so the label is still empty; 300 frames give
    // the smoothing time to settle, 5 s at 60 and 10 s at 30.
    const SPhase phases[] = {{1.0 / 60.0, 5, ""},
                             {1.0 / 60.0, 300, "60/60"},
                             {1.0 / 30.0, 300, "30/60"},
                             {1.0 / 60.0, 300, "60/60"}};
    for (const SPhase& phase : phases)
    {
        for (int i = 0; i < phase.Frames; ++i)
            world.Step(phase.FrameSeconds);
        EXPECT_EQ(text->Text(), phase.Shown) << phase.Frames << " frames of " << phase.FrameSeconds << " s";
    }
    const float shown = fps.CurrentValue();
    // One slightly longer frame nudges the smoothed rate by a fraction. The 20 frames that follow
    // pass two tenth frames, so the counter had its chance to refresh and kept the old value,
    // which is why exact float equality holds.
    world.Step(1.0 / 59.9);
    for (int i = 0; i < 20; ++i)
        world.Step(1.0 / 60.0);
    EXPECT_EQ(fps.CurrentValue(), shown) << "a change below half a frame per second is not shown";
    Platform::CGraphicsSettings::Get().Reset();
}

TEST(UiLoadingScreenTest, StopsAtEachTargetAndAnnouncesOnceFull)
{
    Platform::CWorld world;
    Platform::CObject& object = world.CreateObject("Loading");
    auto* group = object.AddComponent<Platform::CCanvasGroup>();
    auto* bar = world.CreateObject("Bar", &object).AddComponent<Platform::CImage>();
    auto* loading = object.AddComponent<Pexora::CUiLoadingScreen>();
    // The bar and the group are bound before Init, and the target is set before StartLoading.
    loading->fillBar.Init(bar);
    loading->canvasGroup = group;
    loading->Init();
    int done = 0;
    loading->OnLoadingDone.AddListener(VelmoEngine::CAction<>::Keyed(&done, [&done] { ++done; }));

    loading->SetTargetLoadingValue(0.3f);
    loading->StartLoading();
    EXPECT_FLOAT_EQ(group->Alpha(), 1.0f);
    // 30 steps of 0.016 s make 0.48 s, enough to reach 0.3; the bar then rests there and nothing
    // is announced.
    for (int i = 0; i < 30; ++i)
        world.Step(0.016);
    EXPECT_NEAR(bar->FillAmount(), 0.3f, 1e-4f);
    EXPECT_EQ(done, 0);

    loading->SetTargetLoadingValue(1.0f);
    // At most 0.96 s. The loop ends on the step that announces completion, so the checks below see
    // the screen already transparent and letting taps through in that same step.
    for (int i = 0; i < 60 && done == 0; ++i)
        world.Step(0.016);
    EXPECT_EQ(done, 1);
    EXPECT_NEAR(bar->FillAmount(), 1.0f, 1e-4f);
    EXPECT_FLOAT_EQ(group->Alpha(), 0.0f);
    EXPECT_FALSE(group->BlocksRaycasts());
}

// A marker pool whose template makes a disc with a number label, under the manager.
class UiMarkerTest : public testing::Test
{
protected:
    void SetUp() override
    {
        Platform::CObject& root = world.CreateObject("Markers");
        manager = root.AddComponent<Pexora::CUiMarkerManager>();
        // The maker must be in place before Init, which already makes markers with it. It captures
        // the fixture, whose world creates the objects.
        manager->markerTemplate.Make = [this](Platform::CObject* parent)
        {
            Platform::CObject& object = world.CreateObject("Marker", parent);
            auto* disc = object.AddComponent<Platform::CImage>();
            auto* label = world.CreateObject("Number", &object).AddComponent<Platform::CText>();
            auto* marker = object.AddComponent<CUiMarker>();
            marker->bgImage.Init(disc);
            marker->number.SetTextElement(label);
            return marker;
        };
        manager->Init();
    }
    // Finds the label by the name "Number" that the maker gives it; the reference points into the
    // text component and is good while the marker lives.
    static const std::string& Shown(const CUiMarker& marker)
    {
        return marker.Object().FindChild("Number")->GetComponent<Platform::CText>()->Text();
    }

    Platform::CWorld world;
    Pexora::CUiMarkerManager* manager = nullptr;
};

TEST_F(UiMarkerTest, ShowsItsValueOnlyAboveZero)
{
    Platform::CObject& button = world.CreateObject("Button");
    // Both markers read this variable by reference, so changing it is enough: the next step picks
    // up the new value without another Set.
    int value = 0;
    CUiMarker* number = manager->GetMarker();
    number->Set(
        button, [&value] { return value; }, EMarkerType::Number, EMarkerColor::Red, true);
    CUiMarker* mark = manager->GetMarker();
    mark->Set(
        button, [&value] { return value; }, EMarkerType::ExclamationMark, EMarkerColor::Green, true);
    world.Step(0.1);
    // At zero the label is blank and the disc is disabled, yet the marker stays attached and comes
    // back once the value is 3.
    EXPECT_EQ(Shown(*number), "");
    EXPECT_FALSE(number->GetComponent<Platform::CImage>()->Enabled());

    value = 3;
    world.Step(0.1);
    EXPECT_EQ(Shown(*number), "3");
    EXPECT_EQ(Shown(*mark), "!");
    EXPECT_TRUE(number->GetComponent<Platform::CImage>()->Enabled());
    EXPECT_EQ(number->GetComponent<Platform::CImage>()->Color(), glm::vec4(1, 0, 0, 1));
    EXPECT_EQ(mark->GetComponent<Platform::CImage>()->Color(), glm::vec4(0, 1, 0, 1));
}

TEST_F(UiMarkerTest, AReturnedMarkerGoesHomeAndCanBeSetElsewhere)
{
    Platform::CObject& first = world.CreateObject("First");
    Platform::CObject& second = world.CreateObject("Second");
    CUiMarker* marker = manager->GetMarker();
    marker->Set(
        first, [] { return 1; }, EMarkerType::Number, EMarkerColor::Red, true);
    EXPECT_EQ(marker->Object().Parent(), &first);
    // Returning undoes what Set did: the marker moves from the button back under the manager and
    // is switched off.
    manager->ReturnMarker(marker);
    EXPECT_EQ(marker->Object().Parent(), &manager->Object());
    EXPECT_FALSE(marker->Object().ActiveSelf());

    // Five were made at Init; the sixth comes out after them, so take all of them.
    CUiMarker* again = nullptr;
    for (int i = 0; i < 6 && again != marker; ++i)
        again = manager->GetMarker();
    // The same object, compared by pointer, must come out of the pool again; setting it then has
    // to leave it active under the second parent, with nothing left of the first.
    ASSERT_EQ(again, marker);
    again->Set(
        second, [] { return 1; }, EMarkerType::Number, EMarkerColor::Red, true);
    EXPECT_EQ(again->Object().Parent(), &second);
    EXPECT_TRUE(again->Object().ActiveSelf());
}
}  // namespace
}  // namespace PexoraTest
