/*
 * Exercises a confirm dialog with one or two buttons: its localized texts, its button actions, its
 * closing and the capitals used in its header. The fixture writes an English text table to a
 * temporary folder, builds the dialog under the manager and initialises it. A test then picks the
 * one- or two-button form, shows the dialog through the manager and fires click events. Resource
 * root and device locale are global, so they are set before each test and put back afterwards.
 */
#include "engine/presentation/menus/menu_confirm_dialog.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/presentation/widgets/text_upper_case.h"
#include "platform/device/device.h"
#include "platform/files/resource_files.h"
#include "tests/common/temp_folder.h"
#include "tests/engine/presentation/menus/menu_test_support.h"

namespace PexoraTest
{
namespace
{
using VelmoEngine::EConfirmDialogButtonId;
using VelmoEngine::EMenuState;

// The base takes the dialog's own type as its template argument. The defaults below are keys into
// the text table, not the texts shown.
class CTestDialog final : public VelmoEngine::CMenuConfirmDialog<CTestDialog>
{
public:
    int GetMenuId() const override { return 7; }
    // Gives the tests a way to set the inherited finalAction, which runs when the dialog closes,
    // whichever way that happens.
    void SetFinalAction(std::function<void()> action) { finalAction = std::move(action); }

protected:
    std::string DefaultHeaderText() const override { return "Dialog.Header"; }
    std::string DefaultConfirmButtonText() const override { return "Dialog.Ok"; }
    std::string DefaultPositiveButtonText() const override { return "Dialog.Yes"; }
    std::string DefaultNegativeButtonText() const override { return "Dialog.No"; }
};

constexpr uint32_t kDefaultSprite = 5;

// A dialog with a header, a content label and the three buttons, each with an image and a label,
// and English texts in a resources folder of its own.
class ConfirmDialogTest : public MenuFixture
{
protected:
    void SetUp() override
    {
        // Folder, texts and locale must be in place before manager->Init() and before a dialog
        // form looks up a key.
        Platform::CResourceFiles::SetRoot(m_resources.Path());
        WriteAsset("Localizations/build", "en");
        // A row holds the key, two empty fields and the text. A {0} in the text is filled from the
        // arguments given with the key.
        WriteAsset("Localizations/en",
                   "\"Dialog.Header\":\"\":\"\":\"Are you sure?\"\n"
                   "\"Dialog.Ok\":\"\":\"\":\"OK\"\n"
                   "\"Dialog.Yes\":\"\":\"\":\"Yes\"\n"
                   "\"Dialog.No\":\"\":\"\":\"No\"\n"
                   "\"Dialog.Quit\":\"\":\"\":\"Quit {0}?\"\n"
                   "\"Dialog.Horse\":\"\":\"\":\"Žluťoučký kůň\"\n");
        Platform::CDevice::Get().SetDefaultLocale(Platform::ParseLocale("en_US.UTF-8"));

        Platform::CObject& object = world.CreateObject("Dialog", &manager->Object());
        object.AddComponent<Platform::CCanvasGroup>();
        dialog = object.AddComponent<CTestDialog>();
        dialog->header = world.CreateObject("Header", &object).AddComponent<Platform::CText>();
        dialog->content = world.CreateObject("Content", &object).AddComponent<Platform::CText>();
        // Confirm comes last, and the missing-button test relies on that when it removes the last
        // entry.
        for (auto id : {EConfirmDialogButtonId::Positive, EConfirmDialogButtonId::Negative,
                        EConfirmDialogButtonId::Confirm})
        {
            Platform::CObject& buttonObject = world.CreateObject("Button", &object);
            buttonObject.AddComponent<Platform::CImage>()->SetSprite(kDefaultSprite);
            world.CreateObject("Label", &buttonObject).AddComponent<Platform::CText>();
            dialog->buttons.push_back({id, buttonObject.AddComponent<Platform::CClickable>()});
        }
        manager->inGameMenus.push_back(dialog);
        // Last chance for a derived fixture to change the dialog, for instance to add strategies,
        // before the manager initialises it.
        BeforeInit();
        manager->Init();
    }
    virtual void BeforeInit() {}
    // Undoes the global settings, so later tests do not read from this folder or inherit this
    // locale.
    void TearDown() override
    {
        Platform::CResourceFiles::SetRoot({});
        Platform::CDevice::Get().Reset();
    }
    void WriteAsset(const std::string& path, const std::string& text)
    {
        // The folders in the path are created first, since an ofstream does not create them.
        // Binary mode keeps the line ends as written.
        const std::filesystem::path file = m_resources.Path() / path;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << text;
    }

    // Opens by menu id, so the 7 has to match GetMenuId().
    void Show() { manager->OpenMenu(7, {}, {}, false, std::nullopt); }
    // Fires the click event itself instead of sending pointer input. Like the two helpers below,
    // it dereferences the result of GetButton, so the button must exist.
    void Press(EConfirmDialogButtonId id) { dialog->GetButton(id)->Button->OnClick().Invoke(); }
    bool Shown(EConfirmDialogButtonId id) { return dialog->GetButton(id)->ButtonObject->ActiveSelf(); }
    std::string Label(EConfirmDialogButtonId id) { return dialog->GetButton(id)->Text->Text(); }

    CTempFolder m_resources;
    CTestDialog* dialog = nullptr;
};

TEST_F(ConfirmDialogTest, OneButtonDialogRunsItsActionOnceAndCloses)
{
    int confirmed = 0;
    dialog->InitAsOneButton([&] { ++confirmed; }, "Dialog.Quit", std::vector<std::string>{"the game"});
    Show();
    EXPECT_EQ(dialog->header->Text(), "Are you sure?");
    EXPECT_EQ(dialog->content->Text(), "Quit the game?");
    EXPECT_EQ(Label(EConfirmDialogButtonId::Confirm), "OK");
    EXPECT_TRUE(Shown(EConfirmDialogButtonId::Confirm));
    EXPECT_FALSE(Shown(EConfirmDialogButtonId::Positive));
    EXPECT_FALSE(Shown(EConfirmDialogButtonId::Negative));

    Press(EConfirmDialogButtonId::Confirm);
    // The second press comes after the dialog has closed and must not run the action again.
    Press(EConfirmDialogButtonId::Confirm);
    EXPECT_EQ(confirmed, 1);
    EXPECT_EQ(dialog->MenuState(), EMenuState::Closed);
}

TEST_F(ConfirmDialogTest, TwoButtonDialogRunsOnlyThePositiveActionAndRestoresTheSprites)
{
    int agreed = 0;
    // Set before the form is chosen, and choosing it brings back the sprite the button had at
    // first. A custom sprite therefore has to be set after InitAsTwoButtons.
    dialog->SetButtonSprite(EConfirmDialogButtonId::Positive, 9);
    dialog->InitAsTwoButtons([&] { ++agreed; }, "Dialog.Horse");
    EXPECT_EQ(dialog->GetButton(EConfirmDialogButtonId::Positive)
                  ->Button->GetComponent<Platform::CImage>()
                  ->Sprite(),
              kDefaultSprite);
    EXPECT_TRUE(Shown(EConfirmDialogButtonId::Positive));
    EXPECT_TRUE(Shown(EConfirmDialogButtonId::Negative));
    EXPECT_FALSE(Shown(EConfirmDialogButtonId::Confirm));
    EXPECT_EQ(Label(EConfirmDialogButtonId::Positive), "Yes");
    EXPECT_EQ(Label(EConfirmDialogButtonId::Negative), "No");
    EXPECT_EQ(dialog->content->Text(), "Žluťoučký kůň");

    Show();
    // This button was given no action; pressing it just closes the dialog.
    Press(EConfirmDialogButtonId::Negative);
    EXPECT_EQ(agreed, 0);
    EXPECT_EQ(dialog->MenuState(), EMenuState::Closed);

    // The dialog is set up anew before it is shown a second time, which gives the positive button
    // its action again.
    dialog->InitAsTwoButtons([&] { ++agreed; }, "Dialog.Horse");
    Show();
    Press(EConfirmDialogButtonId::Positive);
    EXPECT_EQ(agreed, 1);
}

// The same dialog closing over three frames.
class SlowConfirmDialogTest : public ConfirmDialogTest
{
protected:
    void BeforeInit() override
    {
        auto strategy = std::make_shared<CStepStrategy>();
        // No opening updates, so Show() leaves the dialog opened within the call; three closing
        // updates keep it closing long enough for a second press.
        strategy->openUpdates = 0;
        strategy->closeUpdates = 3;
        dialog->strategies.push_back(strategy);
    }
};

TEST_F(SlowConfirmDialogTest, PressesDuringTheClosingRunNothing)
{
    int agreed = 0;
    int refused = 0;
    dialog->InitAsTwoButtons([&] { ++agreed; }, "Dialog.Quit");
    dialog->SetAction(EConfirmDialogButtonId::Negative, [&] { ++refused; });
    Show();
    ASSERT_EQ(dialog->MenuState(), EMenuState::Opened);

    Press(EConfirmDialogButtonId::Positive);
    EXPECT_EQ(dialog->MenuState(), EMenuState::Closing);
    // This button does have an action, but the dialog is already closing, so the press is ignored.
    Press(EConfirmDialogButtonId::Negative);
    // One step more than the three closing updates need.
    Step(4);
    EXPECT_EQ(dialog->MenuState(), EMenuState::Closed);
    EXPECT_EQ(agreed, 1);
    EXPECT_EQ(refused, 0);
    EXPECT_FALSE(manager->IsActive());
}

TEST_F(ConfirmDialogTest, BackKeyClosesWithoutAnyButtonActionAndRunsTheFinalActionOnce)
{
    int confirmed = 0;
    int finals = 0;
    dialog->InitAsOneButton([&] { ++confirmed; }, "Dialog.Quit");
    dialog->SetFinalAction([&] { ++finals; });
    Show();
    EXPECT_TRUE(manager->TryEscapeCurrentMenu());
    EXPECT_EQ(dialog->MenuState(), EMenuState::Closed);
    EXPECT_EQ(confirmed, 0);
    EXPECT_EQ(finals, 1);
    // Closing by the back key drops the button's action without running it.
    EXPECT_FALSE(static_cast<bool>(dialog->GetButton(EConfirmDialogButtonId::Confirm)->Action));

    // Shown again without a new set-up: neither the button action nor the final action is left, so
    // the press below changes neither count.
    Show();
    // With escape forbidden, the manager reports false and the dialog stays open for the press
    // that follows.
    dialog->SetCanBeCloseByEscape(false);
    EXPECT_FALSE(manager->TryEscapeCurrentMenu());
    Press(EConfirmDialogButtonId::Confirm);
    EXPECT_EQ(finals, 1);
}

TEST_F(ConfirmDialogTest, SettersOfMissingButtonsAndEmptyKeysChangeNothing)
{
    dialog->buttons.pop_back();
    // The setters return the dialog even if the button is missing, so the chain goes on and
    // nothing is stored. FAIL() would report the action if it ever ran.
    dialog->SetAction(EConfirmDialogButtonId::Confirm, [] { FAIL(); })
        .SetButtonText(EConfirmDialogButtonId::Confirm, "Dialog.Ok")
        .SetButtonSprite(EConfirmDialogButtonId::Confirm, 3);
    EXPECT_EQ(dialog->GetButton(EConfirmDialogButtonId::Confirm), nullptr);

    dialog->SetHeaderText("Dialog.Horse", true);
    EXPECT_EQ(dialog->header->Text(), "ŽLUŤOUČKÝ KŮŇ");
    // An empty key gives an empty header rather than keeping the earlier text.
    dialog->SetHeaderText("", true);
    EXPECT_EQ(dialog->header->Text(), "");
    // Raw content skips both the lookup and the formatting, so the braces survive.
    dialog->SetTextContentRaw("{0} stays");
    EXPECT_EQ(dialog->content->Text(), "{0} stays");
}

TEST(TextUpperCaseTest, CapitalsOfLatinGreekAndCyrillicLetters)
{
    // Covers letters that a fixed offset between cases would get wrong: ÿ has its capital outside
    // the Latin-1 block, ё lies apart from the main Cyrillic run, and both small sigmas share one
    // capital. ß has no single-letter partner in common use and stays as it is.
    const std::pair<const char*, const char*> cases[] = {
        {"abc xyz 123", "ABC XYZ 123"},
        {"příliš žluťoučký", "PŘÍLIŠ ŽLUŤOUČKÝ"},
        {"ľúbostná ĺ ŕ", "ĽÚBOSTNÁ Ĺ Ŕ"},
        {"ßtraße ÿ", "ßTRAßE Ÿ"},
        {"łódź ńś", "ŁÓDŹ ŃŚ"},
        {"привет ёж", "ПРИВЕТ ЁЖ"},
        {"σοφος", "ΣΟΦΟΣ"},
        {"ALREADY", "ALREADY"},
    };
    for (const auto& [text, upper] : cases)
        EXPECT_EQ(VelmoEngine::ToUpperText(text), upper) << text;
}
}  // namespace
}  // namespace PexoraTest
