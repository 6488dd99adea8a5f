/*
 * Tests small widgets that turn clicks or calls into a changed state and a visible or announced
 * result. The switchers move an index through their options when the previous or next button is
 * clicked and show the option as translated text or as a sprite. The checkbox and the animation
 * relay are tested through the listeners they notify.
 */
#include "engine/presentation/widgets/switch_button_base.h"

#include <gtest/gtest.h>

#include "engine/presentation/menus/anim_event.h"
#include "engine/presentation/widgets/switch_button_image.h"
#include "engine/presentation/widgets/ui_checkbox.h"
#include "platform/ui_render/placeholder_sprites.h"
#include "tests/engine/foundation/localisation/translation_fixture.h"

namespace
{
using Platform::EPlaceholderSprite;
using Platform::SpriteId;
using VelmoEngine::CTranslation;

class SwitchButtonTest : public PexoraTest::TranslationFixture
{
protected:
    // The switcher sits on a child object of its own, so a test can destroy it while the buttons
    // and the label live on.
    template <typename T>
    T& MakeSwitch()
    {
        Platform::CObject& object = m_world.CreateObject("Switch");
        previous = object.AddComponent<Platform::CClickable>();
        next = m_world.CreateObject("Next", &object).AddComponent<Platform::CClickable>();
        label = m_world.CreateObject("Label", &object).AddComponent<Platform::CText>();
        T* switcher = m_world.CreateObject("Options", &object).AddComponent<T>();
        switcher->SetButtons(previous, next);
        switcher->SetCurrentComponentText(label);
        return *switcher;
    }

    Platform::CClickable* previous = nullptr;
    Platform::CClickable* next = nullptr;
    Platform::CText* label = nullptr;
};

// Previous from index 0 wraps to 2, and next from 2 wraps to 0.
TEST_F(SwitchButtonTest, StepsThroughTheOptionsWithWrapAroundAndShowsTheirNames)
{
    CTranslation::Instance()->SetLanguage("en");
    auto& switcher = MakeSwitch<VelmoEngine::CSwitchButtonBase>();
    switcher.SetComponentTextKeys({"Menu.Title", "Menu.Play", "OnlyEnglish"});
    m_world.Step(0.016);
    EXPECT_EQ(switcher.OptionsCount(), 3);

    previous->OnClick().Invoke();
    EXPECT_EQ(switcher.CurrentComponentIndex(), 2);
    EXPECT_EQ(label->Text(), "English only");
    next->OnClick().Invoke();
    EXPECT_EQ(switcher.CurrentComponentIndex(), 0);
    EXPECT_EQ(label->Text(), "Ants");

    // With three options -4 comes out as 2, because -4 + 6 = 2. The % operator alone would give
    // -1, which is outside the options.
    switcher.UpdateComponent(-4);
    EXPECT_EQ(switcher.CurrentComponentIndex(), 2) << "any index comes out within the options";
    switcher.UpdateComponent(0);
    CTranslation::Instance()->SetLanguage("cs");
    EXPECT_EQ(label->Text(), "Mravenci") << "the name follows the language";

    // The buttons and the label outlive the switcher. A click or a language change that still
    // reached it would replace the Czech text.
    m_world.Destroy(&switcher.Object());
    m_world.Step(0.016);
    next->OnClick().Invoke();
    CTranslation::Instance()->SetLanguage("en");
    EXPECT_EQ(label->Text(), "Mravenci") << "a destroyed switcher listens to nothing";
}

// With no options there is nothing to wrap around, and a remainder by a count of zero would be
// undefined, so the index must stay 0.
TEST_F(SwitchButtonTest, WithoutOptionsTheButtonsDoNothing)
{
    auto& switcher = MakeSwitch<VelmoEngine::CSwitchButtonBase>();
    m_world.Step(0.016);
    next->OnClick().Invoke();
    previous->OnClick().Invoke();
    EXPECT_EQ(switcher.CurrentComponentIndex(), 0);
}

TEST_F(SwitchButtonTest, TheImageSwitcherHasOneOptionPerSprite)
{
    auto& switcher = MakeSwitch<VelmoEngine::CSwitchButtonImage>();
    auto* image = m_world.CreateObject("Picture").AddComponent<Platform::CImage>();
    switcher.SetCurrentImage(image);
    switcher.SetSprites({SpriteId(EPlaceholderSprite::Coin), SpriteId(EPlaceholderSprite::Crystal)});
    m_world.Step(0.016);
    EXPECT_EQ(switcher.OptionsCount(), 2);

    // The options are counted from the sprites, with no text keys given. The first click goes to
    // index 1 and the second wraps back to 0.
    next->OnClick().Invoke();
    EXPECT_EQ(image->Sprite(), SpriteId(EPlaceholderSprite::Crystal));
    next->OnClick().Invoke();
    EXPECT_EQ(image->Sprite(), SpriteId(EPlaceholderSprite::Coin));
}

TEST(UiCheckboxTest, TogglesShowTheIconAndAnnounceTheState)
{
    Platform::CWorld world;
    auto* indicator = world.CreateObject("Indicator").AddComponent<Platform::CImage>();
    auto* checkbox = world.CreateObject("Checkbox").AddComponent<VelmoEngine::CUiCheckbox>();
    const uint32_t on = SpriteId(EPlaceholderSprite::Coin);
    const uint32_t off = SpriteId(EPlaceholderSprite::Circle);
    checkbox->SetIndicator(indicator, on, off);
    std::vector<bool> announced;
    checkbox->OnCheckboxToggled.AddListener([&](bool state) { announced.push_back(state); });

    checkbox->SetState(true);
    EXPECT_TRUE(checkbox->IsSelected());
    EXPECT_EQ(indicator->Sprite(), on);
    // Setting the state it already has is announced again, so the list holds true twice before the
    // toggle adds false.
    checkbox->SetState(true);
    checkbox->button_CheckBoxToogle();
    EXPECT_FALSE(checkbox->IsSelected());
    EXPECT_EQ(indicator->Sprite(), off);
    EXPECT_EQ(announced, (std::vector<bool>{true, true, false}));
}

// The listener receives the relay and asks it for the id, so the id must be stored before the
// event is raised.
TEST(AnimEventTest, RelaysTheEventWithItsId)
{
    Platform::CWorld world;
    auto* relay = world.CreateObject("Relay").AddComponent<VelmoEngine::CAnimEvent>();
    int heard = 0;
    relay->actionEvent.AddListener([&](VelmoEngine::CAnimEvent& from) { heard = from.CurretnEventId(); });
    relay->anim_OnEvent(7);
    EXPECT_EQ(heard, 7);
}
}  // namespace
