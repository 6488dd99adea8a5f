/*
 * Tests the translation singleton: how it picks a language, where a lookup finds its text and how
 * it behaves when set up, switched and torn down. The singleton keeps an English table beside the
 * one for the current language, and lookups fall back to English when the current table has no
 * usable text. Several tests edit a table file after it was loaded, so a changed text reveals a
 * second load. Destroying the singleton's object and stepping the world clears the way for a new
 * instance.
 */
#include "engine/foundation/localisation/translation.h"

#include <gtest/gtest.h>

#include "tests/common/log_capture.h"
#include "tests/engine/foundation/localisation/translation_fixture.h"

namespace
{
using PexoraTest::CLogCapture;
using VelmoEngine::CTranslation;

class TranslationTest : public PexoraTest::TranslationFixture
{
protected:
    // Asks for the singleton at each call, and the first call in a test creates it. Files that
    // must be in place for its set-up have to be written before that.
    CTranslation& Translation() { return *CTranslation::Instance(); }
};

TEST_F(TranslationTest, SystemLanguageIsTheFirstShippedCandidate)
{
    // A locale can lead to several codes, tried in order of preference and not in build list
    // order. Taiwanese Chinese takes zh-hant although zh is listed first, and Slovak takes cs when
    // that is shipped and English otherwise. Some codes differ from the locale's own: ja_JP gives
    // jp and sv_SE gives se. Finnish is reported and answered with English even though the build
    // list holds fi, so listing a code is not enough to support it.
    const struct
    {
        const char* Locale;
        // No value means that the build list file is removed, which differs from a list without
        // the language.
        std::optional<std::string> Build;
        const char* Expected;
        const char* Error;
    } cases[] = {
        {"sk_SK", "en\ncs", "cs", nullptr},
        {"sk_SK", "en", "en", nullptr},
        {"cs_CZ", "en\nsk\ncs", "cs", nullptr},
        {"pt_PT", "pt\npt-br", "pt-br", nullptr},
        {"zh_TW", "zh\nzh-hans\nzh-hant", "zh-hant", nullptr},
        {"zh_CN", "zh\nzh-hant", "zh-hant", nullptr},
        {"ja_JP", "en\njp", "jp", nullptr},
        {"sv_SE", "se", "se", nullptr},
        {"hi_IN", "en\nhi", "hi", nullptr},
        {"hi_IN", "en", "en", "hi sa nenachadza v dictionary languages"},
        {"fi_FI", "en\nfi", "en", "fi sa nenachadza v dictionary languages"},
        {"C", "en", "en", nullptr},  // no language named: the default, quietly
        {"C.UTF-8", "en\ncs", "en", nullptr},
        {"de_DE", std::nullopt, "en", "Localization build list Localizations/build is missing"},
    };
    for (const auto& c : cases)
    {
        if (c.Build)
            WriteAsset("Localizations/build", *c.Build);
        else
            RemoveAsset("Localizations/build");
        // The locale and the build list must be set before Instance creates the singleton for this
        // case.
        Platform::CDevice::Get().SetDefaultLocale(Platform::ParseLocale(c.Locale));
        CLogCapture log;
        CTranslation* translation = CTranslation::Instance();
        EXPECT_EQ(translation->SystemLanguage(), c.Expected) << c.Locale;
        // Working out the system language does not select it.
        EXPECT_EQ(translation->CurrentLanguage(), std::nullopt) << c.Locale;
        if (c.Error != nullptr)
            EXPECT_EQ(log.Count(c.Error), 1u) << c.Locale;
        else
            EXPECT_TRUE(log.Lines().empty()) << c.Locale << ": " << testing::PrintToString(log.Lines());
        m_world.Destroy(&translation->Object());  // the next device gets a fresh singleton
        m_world.Step(0.0);
    }
}

TEST_F(TranslationTest, SupportedLanguagesAreTheBuildListLines)
{
    // Carriage returns are stripped and the blank line in the middle is kept as an empty entry,
    // but the final line end adds none.
    WriteAsset("Localizations/build", "en\r\ncs\n\npt-br\n");
    EXPECT_EQ(CTranslation::GetSupportedLanguages(), (std::vector<std::string>{"en", "cs", "", "pt-br"}));
    RemoveAsset("Localizations/build");
    // A missing list gives no value, which callers can tell apart from an empty one.
    EXPECT_EQ(CTranslation::GetSupportedLanguages(), std::nullopt);
}

TEST_F(TranslationTest, LookupBeforeAnyLanguageAnswersEnglish)
{
    CTranslation& translation = Translation();
    EXPECT_EQ(translation.GetText("Menu.Title"), "Ants");
    // The arguments fill the places by index: 3 goes to {0} and "a chest" to {1}.
    EXPECT_EQ(translation.GetText("Coins", 3, "a chest"), "3 coins from a chest");
    EXPECT_EQ(translation.GetText("Missing"), std::nullopt);
    // Lists the current language's table and not the English one, so it is empty until a language
    // is set.
    EXPECT_TRUE(translation.GetAllValues().empty());
    EXPECT_EQ(translation.GetTextShowModifier("Menu.Title"), std::nullopt);
    EXPECT_EQ(translation.FontName(), "");
    EXPECT_EQ(translation.DefaultFontName(), "");
}

TEST_F(TranslationTest, CurrentLanguageFallsBackToEnglish)
{
    CTranslation& translation = Translation();
    translation.SetLanguage("cs");
    // Three different reasons lead to the English text: Menu.Play is empty in Czech, Fresh is
    // marked untranslated and OnlyEnglish is absent. Alias is resolved within the Czech table and
    // gives "Mravenci".
    const struct
    {
        const char* Key;
        std::optional<std::string> Text;
    } cases[] = {
        {"Menu.Title", "Mravenci"},      {"Menu.Play", "Play"},  // empty in Czech
        {"Fresh", "Fresh in English"},   {"Alias", "Mravenci"},  // untranslated; reference
        {"OnlyEnglish", "English only"}, {"OnlyCzech", "Jen česky"},
        {"Missing", std::nullopt},       {"", std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(translation.GetText(c.Key), c.Text) << c.Key;

    EXPECT_EQ(translation.GetText("Coins", std::vector<std::string>{"5", "truhly"}), "5 mincí z truhly");
    EXPECT_EQ(translation.GetText("OnlyCzech", 1), std::nullopt);  // formatting asks for an English key
    EXPECT_EQ(translation.GetText("", 1), std::nullopt);
    EXPECT_EQ(translation.GetTextDefaultLang("Menu.Title"), "Ants");
    EXPECT_EQ(translation.GetTextPrefix("Menu.Title", "> "), "> Mravenci");
    // A missing key still gives the prefix, so the result alone does not show that the lookup
    // failed.
    EXPECT_EQ(translation.GetTextPrefix("Missing", "> "), "> ");
    EXPECT_TRUE(translation.KeyExists("OnlyEnglish"));
    // KeyExists asks the English table, so a key found only in Czech does not count even though
    // GetText answers it.
    EXPECT_FALSE(translation.KeyExists("OnlyCzech"));
    EXPECT_FALSE(translation.KeyExists(""));
    // These are the stored values, not lookup results: the empty text is included, Nové has lost
    // its tag and Alias shows the key it refers to.
    EXPECT_EQ(translation.GetAllValues(), (std::vector<std::string>{"Mravenci", "", "{0} mincí z {1}", "Nové",
                                                                    "Menu.Title", "Jen česky"}));
    // A key in the current table without modifiers gives a default modifier, while a key that is
    // only in English gives none.
    EXPECT_EQ(translation.GetTextShowModifier("Menu.Title"), CTranslation::ShowModifier{});
    EXPECT_EQ(translation.GetTextShowModifier("OnlyEnglish"), std::nullopt);
}

TEST_F(TranslationTest, SettingTheSameLanguageAgainDoesNothing)
{
    CTranslation& translation = Translation();
    int raised = 0;
    translation.OnLanguageChanged.AddListener(
        VelmoEngine::CAction<CTranslation&>::Keyed(this,
                                                   [&](CTranslation& source)
                                                   {
                                                       EXPECT_EQ(&source, &translation);
                                                       ++raised;
                                                   }));
    translation.SetLanguage("en");
    // A second load would show the edited table.
    WriteAsset("Localizations/en", "\"Menu.Title\":\"\":\"\":\"Edited\"");
    translation.SetLanguage("en");
    // The first SetLanguage raised the event and the second did not.
    EXPECT_EQ(raised, 1);
    EXPECT_EQ(translation.GetText("Menu.Title"), "Ants");

    // Unlike SetLanguage, this loads the table again and raises the event even when the language
    // stays the same.
    translation.ChangeLanguage("en");
    EXPECT_EQ(raised, 2);
    EXPECT_EQ(translation.GetText("Menu.Title"), "Edited");
}

TEST_F(TranslationTest, NoLanguageMeansTheSystemLanguage)
{
    CTranslation& translation = Translation();
    translation.SetLanguage(std::nullopt);
    EXPECT_EQ(translation.CurrentLanguage(), "cs");
    EXPECT_EQ(translation.GetText("Menu.Title"), "Mravenci");

    // Moving to English first shows that no value picks the system language afresh and does not
    // just keep the current one.
    translation.SetLanguage("en");
    translation.SetLanguage(std::nullopt);
    EXPECT_EQ(translation.CurrentLanguage(), "cs");
}

TEST_F(TranslationTest, ChangeLanguageWithoutATableMakesOne)
{
    CTranslation& translation = Translation();
    // Called without an earlier SetLanguage, so there is no current table yet to load into.
    translation.ChangeLanguage("cs");
    EXPECT_EQ(translation.CurrentLanguage(), "cs");
    EXPECT_EQ(translation.GetText("Menu.Title"), "Mravenci");
}

TEST_F(TranslationTest, MissingTableFallsBackToEnglish)
{
    CLogCapture log;
    CTranslation& translation = Translation();
    translation.SetLanguage("de");
    // The requested code is kept although its table is missing; the texts then come from English.
    EXPECT_EQ(translation.CurrentLanguage(), "de");
    EXPECT_EQ(translation.GetText("Menu.Title"), "Ants");
    EXPECT_TRUE(log.Contains("Localization table Localizations/de is missing"));
}

TEST_F(TranslationTest, InitRunsOnce)
{
    CTranslation& translation = Translation();
    EXPECT_TRUE(CTranslation::IsInitialized());
    // Written after the singleton was set up, so "Changed" would appear if CreateInstance loaded
    // the English table again.
    WriteAsset("Localizations/en", "\"Menu.Title\":\"\":\"\":\"Changed\"");
    CTranslation::CreateInstance(nullptr);
    EXPECT_EQ(&translation, CTranslation::Instance());
    EXPECT_EQ(translation.GetText("Menu.Title"), "Ants");
}

TEST_F(TranslationTest, TeardownDropsListenersAndTables)
{
    CTranslation* first = CTranslation::Instance();
    first->SetLanguage("cs");
    int raised = 0;
    first->OnLanguageChanged.AddListener(
        VelmoEngine::CAction<CTranslation&>::Keyed(this, [&](CTranslation&) { ++raised; }));
    // The singleton's object lives in the persistent scene.
    EXPECT_TRUE(first->Object().Scene()->Name() == Platform::CWorld::kPersistentSceneName);

    m_world.Destroy(&first->Object());
    m_world.Step(0.0);
    EXPECT_TRUE(CTranslation::IsNull());

    // Asking again after teardown builds a fresh instance, with no language, no listeners and the
    // English fallback loaded.
    CTranslation* second = CTranslation::Instance();
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->CurrentLanguage(), std::nullopt);
    EXPECT_EQ(second->OnLanguageChanged.ListenerCount(), 0u);
    EXPECT_EQ(second->GetText("Menu.Title"), "Ants");
    // The listener joined after SetLanguage and the second instance never changes language, so
    // zero shows that teardown raised nothing.
    EXPECT_EQ(raised, 0);
}
}  // namespace
