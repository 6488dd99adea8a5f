/*
 * Drives three button widgets on the same small set of graphics and checks how each shows its
 * state. CButton replaces the colours and materials of the graphics and puts them back,
 * CUiButtonInteractable multiplies the colours by factors and undoes that, and CMultiGraphicButton
 * leaves the colours alone and changes tints. Pointer input and drawing go through the UI harness,
 * whose Frame() lets the widgets react.
 */
#include "engine/presentation/widgets/button.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/presentation/widgets/multi_graphic_button.h"
#include "engine/presentation/widgets/ui_button_interactable.h"
#include "platform/ui_render/placeholder_sprites.h"
#include "tests/platform/ui/ui_harness.h"

namespace
{
using PexoraTest::CUiHarness;
using Platform::CImage;
using Platform::CText;

// The four colours differ from one another, so a graphic that gets back another one's colour fails
// the comparison.
const glm::vec4 kFace{0.9f, 0.8f, 0.7f, 1.0f};
const glm::vec4 kIcon{0.2f, 0.4f, 0.6f, 0.8f};
const glm::vec4 kLabel{1.0f, 1.0f, 0.0f, 1.0f};
const glm::vec4 kBadge{0.0f, 0.5f, 1.0f, 1.0f};
constexpr glm::vec2 kOnButton{270.0f, 480.0f};  // the screen point at the canvas's centre

// A button face with an icon, a label and a badge below it, as menus build them.
struct SButtonParts
{
    CImage* Face = nullptr;
    CImage* Icon = nullptr;
    CText* Label = nullptr;
    CImage* Badge = nullptr;
};

// Icon, label and badge are children of the face, which is how a button on the face's object
// reaches them. The face's sprite also serves DrawnFace() to find its quad.
SButtonParts MakeParts(CUiHarness& harness, Platform::CObject& parent)
{
    SButtonParts parts;
    parts.Face = &harness.MakeElement<CImage>("Button", parent, {200.0f, 100.0f});
    parts.Face->SetSprite(Platform::SpriteId(Platform::EPlaceholderSprite::Button));
    parts.Face->SetColor(kFace);
    parts.Icon = &harness.MakeElement<CImage>("Icon", parts.Face->Object(), {40.0f, 40.0f});
    parts.Icon->SetColor(kIcon);
    parts.Label = &harness.MakeElement<CText>("Label", parts.Face->Object(), {100.0f, 40.0f});
    parts.Label->SetColor(kLabel);
    parts.Badge = &harness.MakeElement<CImage>("Badge", parts.Face->Object(), {20.0f, 20.0f});
    parts.Badge->SetColor(kBadge);
    return parts;
}

class ButtonTest : public ::testing::Test
{
protected:
    ButtonTest()
    {
        button = parts.Face->Object().AddComponent<VelmoEngine::CButton>();
        Platform::SColorBlock colors;
        // Without a fade the state tint is complete in the frame that sets it, so drawn colours
        // can be compared directly.
        colors.FadeDuration = 0.0f;
        button->SetColors(colors);
        button->SetIgnoreObjOnDisable({&parts.Badge->Object()});
        button->OnPointerDownAction = [this] { ++pointerDowns; };
    }

    void ExpectOwnColours() const
    {
        EXPECT_EQ(parts.Face->Color(), kFace);
        EXPECT_EQ(parts.Icon->Color(), kIcon);
        EXPECT_EQ(parts.Label->Color(), kLabel);
        EXPECT_EQ(parts.Badge->Color(), kBadge);
    }

    // The colour the face is drawn in this frame.
    glm::vec4 DrawnFace() const
    {
        // Takes the first sprite quad that shows the face's sprite. If none was drawn, the
        // negative colour returned below matches no expected colour and the test fails.
        for (const Platform::SDrawQuad& quad : harness.ui.DrawList().Quads())
            if (quad.Texture == Platform::EDrawTexture::Sprite && quad.Id == parts.Face->Sprite())
                return quad.Color;
        return glm::vec4(-1.0f);
    }

    // Members are built in the order they are declared: the canvas needs the harness and the parts
    // need the canvas. The constructor body then finds all three ready.
    CUiHarness harness;
    Platform::CCanvas& canvas = harness.MakeCanvas();
    SButtonParts parts = MakeParts(harness, canvas.Object());
    VelmoEngine::CButton* button = nullptr;
    int pointerDowns = 0;
};

// The colours change within the call, with no frame between SetInteractable() and the checks. The
// badge keeps its own because the fixture lists its object as ignored.
TEST_F(ButtonTest, NotInteractableRecoloursEveryGraphicButTheIgnoredOnesAndRestoresThem)
{
    harness.Frame();
    ExpectOwnColours();

    button->SetInteractable(false);
    const glm::vec4 disabled = button->Colors().Disabled;
    EXPECT_EQ(parts.Face->Color(), disabled);
    EXPECT_EQ(parts.Icon->Color(), disabled);
    EXPECT_EQ(parts.Label->Color(), disabled);
    EXPECT_EQ(parts.Badge->Color(), kBadge) << "graphics under an ignored object keep theirs";
    EXPECT_FALSE(button->Interactable());

    button->SetInteractable(true);
    ExpectOwnColours();
    EXPECT_TRUE(button->Interactable());
}

// The icon has a material of its own while face and label have none, so restoring must remember
// each graphic's material, null included.
TEST_F(ButtonTest, NotInteractableShowsTheDisabledMaterialAndRestoresTheOwnOnes)
{
    const auto grey =
        std::make_shared<const Platform::CUiMaterial>("Grey", glm::vec4(0.5f, 0.5f, 0.5f, 1.0f));
    const auto glow = std::make_shared<const Platform::CUiMaterial>("Glow");
    parts.Icon->SetMaterial(glow);
    button->SetDisabledMaterial(grey);
    harness.Frame();

    button->SetInteractable(false);
    EXPECT_EQ(parts.Face->Material(), grey);
    EXPECT_EQ(parts.Icon->Material(), grey);
    EXPECT_EQ(parts.Label->Material(), grey);
    EXPECT_EQ(parts.Badge->Material(), nullptr) << "graphics under an ignored object keep theirs";
    harness.Frame();
    // The face's colour is replaced by the disabled one and the material then multiplies it: red,
    // green and blue are halved, alpha is kept.
    EXPECT_EQ(DrawnFace(), button->Colors().Disabled * grey->Color()) << "the material darkens the drawing";

    button->SetInteractable(true);
    EXPECT_EQ(parts.Face->Material(), nullptr);
    EXPECT_EQ(parts.Icon->Material(), glow);
    EXPECT_EQ(parts.Label->Material(), nullptr);
}

// The second call must not store the disabled colour as the graphics' own, or enabling would
// restore the wrong one. The drawn face must be Disabled once, not Disabled * Disabled, although
// both the recolouring and the state tint could apply it.
TEST_F(ButtonTest, NotInteractableBeforeTheFirstFrameIsSafeAndShowsTheDisabledColourOnce)
{
    button->SetInteractable(false);
    button->SetInteractable(false);
    harness.Frame(2);

    const glm::vec4 disabled = button->Colors().Disabled;
    EXPECT_EQ(parts.Face->Color(), disabled);
    EXPECT_EQ(DrawnFace(), disabled) << "the state tint must not dim the recoloured face a second time";

    button->SetInteractable(true);
    harness.Frame();
    ExpectOwnColours();
    EXPECT_EQ(DrawnFace(), kFace * button->Colors().Normal);
}

TEST_F(ButtonTest, ReportsPressesOfThePrimaryButtonOnly)
{
    harness.Frame();
    harness.Down(kOnButton);
    harness.Frame();
    EXPECT_TRUE(button->IsPointerDown());
    EXPECT_EQ(pointerDowns, 1);
    harness.Up(kOnButton);
    harness.Frame();
    EXPECT_FALSE(button->IsPointerDown());

    // Pointer button 1 is not the primary one, so the count stays at 1 from the press before.
    harness.Down(kOnButton, 1);
    harness.Frame();
    EXPECT_FALSE(button->IsPointerDown());
    EXPECT_EQ(pointerDowns, 1);
    harness.Up(kOnButton, 1);
    harness.Frame();
}

TEST_F(ButtonTest, DisablingSwitchesOffItsGraphicsAndItself)
{
    harness.Frame();
    button->SetEnabled(false);
    EXPECT_FALSE(parts.Face->Enabled());
    EXPECT_FALSE(parts.Label->Enabled());
    EXPECT_FALSE(button->Enabled());
    button->SetEnabled(true);
    EXPECT_TRUE(parts.Icon->Enabled());
    EXPECT_TRUE(button->Enabled());
}

// Here the button is a plain CClickable, and the component that dims the graphics sits beside it
// on the face's object.
class UiButtonInteractableTest : public ::testing::Test
{
protected:
    UiButtonInteractableTest()
    {
        button = parts.Face->Object().AddComponent<Platform::CClickable>();
        interactable = parts.Face->Object().AddComponent<VelmoEngine::CUiButtonInteractable>();
    }

    CUiHarness harness;
    Platform::CCanvas& canvas = harness.MakeCanvas();
    SButtonParts parts = MakeParts(harness, canvas.Object());
    Platform::CClickable* button = nullptr;
    VelmoEngine::CUiButtonInteractable* interactable = nullptr;
};

// The icon goes from (0.2, 0.4, 0.6, 0.8) to half of each, and dimming it twice would leave a
// quarter. Halving is exact in floats, so that check is strict, while the way back allows for
// rounding.
TEST_F(UiButtonInteractableTest, DimsByTheFactorsAndBrightensBack)
{
    interactable->SetDissabledAlphaMod(0.5f);
    harness.Frame();

    interactable->SetInteractable(false);
    interactable->SetInteractable(false);
    EXPECT_FALSE(button->Interactable());
    const glm::vec4 halved{kIcon.r * 0.5f, kIcon.g * 0.5f, kIcon.b * 0.5f, kIcon.a * 0.5f};
    EXPECT_EQ(parts.Icon->Color(), halved) << "the same state twice changes nothing";

    interactable->SetInteractable(true);
    interactable->SetInteractable(true);
    EXPECT_TRUE(button->Interactable());
    for (int i = 0; i < 4; ++i)
        EXPECT_NEAR(parts.Icon->Color()[i], kIcon[i], 1e-6f);
    EXPECT_NEAR(parts.Face->Color().a, 1.0f, 1e-6f) << "alpha stays within 0..1";
}

// By default the face's red, green and blue are halved and its alpha stays. If the first frame
// dimmed again, red would go 0.9, 0.45, 0.225 and a single restore would stop at 0.45.
TEST_F(UiButtonInteractableTest, NotInteractableBeforeTheFirstFrameDoesNotDoubleTheColours)
{
    interactable->SetInteractable(false);
    EXPECT_EQ(parts.Face->Color(), glm::vec4(kFace.r * 0.5f, kFace.g * 0.5f, kFace.b * 0.5f, kFace.a));
    harness.Frame(2);

    interactable->SetInteractable(true);
    for (int i = 0; i < 4; ++i)
    {
        EXPECT_NEAR(parts.Face->Color()[i], kFace[i], 1e-6f);
        EXPECT_NEAR(parts.Label->Color()[i], kLabel[i], 1e-6f);
    }
}

// The component's own state still changes; just the step that passes it on to the button is left
// out.
TEST_F(UiButtonInteractableTest, LeavesTheButtonAloneWhenAskedTo)
{
    interactable->SetAffectButtonInteractibility(false);
    interactable->SetInteractable(false);
    EXPECT_TRUE(button->Interactable());
    EXPECT_FALSE(interactable->IsInteractable());
}

class MultiGraphicButtonTest : public ::testing::Test
{
protected:
    MultiGraphicButtonTest()
    {
        button = parts.Face->Object().AddComponent<VelmoEngine::CMultiGraphicButton>();
        colors.FadeDuration = 0.0f;
        button->SetColors(colors);
        harness.Frame();
    }

    // The casts give the list one common pointer type. The badge is a target too but is not
    // compared here.
    void ExpectTints(const glm::vec4& tint) const
    {
        for (const Platform::CGraphic* graphic :
             {static_cast<Platform::CGraphic*>(parts.Face), static_cast<Platform::CGraphic*>(parts.Icon),
              static_cast<Platform::CGraphic*>(parts.Label)})
            for (int i = 0; i < 4; ++i)
                EXPECT_NEAR(graphic->Tint()[i], tint[i], 1e-5f) << graphic->Name();
    }

    CUiHarness harness;
    Platform::CCanvas& canvas = harness.MakeCanvas();
    SButtonParts parts = MakeParts(harness, canvas.Object());
    Platform::SColorBlock colors;
    VelmoEngine::CMultiGraphicButton* button = nullptr;
};

// The four targets are the face and its three children. The pointer still rests on the button when
// it is disabled, so Disabled must win over Highlighted.
TEST_F(MultiGraphicButtonTest, TintsEveryGraphicUnderItsTargetForEachState)
{
    EXPECT_EQ(button->GraphicTargets().size(), 4u);
    ExpectTints(colors.Normal);

    harness.Move(kOnButton);
    harness.Frame();
    ExpectTints(colors.Highlighted);

    button->SetInteractable(false);
    harness.Frame();
    ExpectTints(colors.Disabled);
    EXPECT_EQ(parts.Icon->Color(), kIcon) << "tints leave the colours alone";
}

TEST_F(MultiGraphicButtonTest, TheLastButtonPressedShowsTheSelectedColourUntilAPressElsewhere)
{
    colors.Selected = glm::vec4(0.2f, 0.9f, 0.2f, 1.0f);
    button->SetColors(colors);
    harness.Tap(kOnButton);
    // The pointer leaves first, since hovering would show a state of its own instead of the
    // selected one.
    harness.Move({10.0f, 10.0f});
    harness.Frame();
    ExpectTints(colors.Selected);

    harness.Tap({10.0f, 10.0f});
    ExpectTints(colors.Normal);
}

// The game clock stands still, so the fade can advance on unscaled time alone. If a frame were
// 0.016 s, frames would be 15 and t = 16 * 0.016 / 0.5 = 0.512, about halfway between the two
// colours.
TEST_F(MultiGraphicButtonTest, CrossFadesOnUnscaledTime)
{
    colors.FadeDuration = 0.5f;
    button->SetColors(colors);
    harness.world.Clock().SetTimeScale(0.0);

    button->SetInteractable(false);
    harness.Frame();  // the state changes and the fade takes its first step
    const int frames = static_cast<int>(0.25 / CUiHarness::kFrameSeconds);
    harness.Frame(frames);
    const float t = static_cast<float>((frames + 1) * CUiHarness::kFrameSeconds / 0.5);
    ExpectTints(glm::mix(colors.Normal, colors.Disabled, t));

    // The cast above drops less than one frame, so 2 * frames + 3 frames in all are sure to
    // outlast the fade.
    harness.Frame(frames + 2);
    ExpectTints(colors.Disabled);
}
}  // namespace
