#include "engine/foundation/localisation/text_mesh_translation_base.h"

#include <gtest/gtest.h>

#include "tests/common/log_capture.h"
#include "tests/engine/foundation/localisation/translation_fixture.h"

namespace
{
using VelmoEngine::CTranslation;

class CRecordingLabel final : public VelmoEngine::CTextMeshTranslationBase
{
public:
    std::vector<std::string> Written;

protected:
    void SetText(const std::string& text) override { Written.push_back(text); }
};

class TextMeshTranslationBaseTest : public PexoraTest::TranslationFixture
{
protected:
    // Made inactive so the key is in place before the label first shows.
    CRecordingLabel& MakeLabel(const std::string& key)
    {
        Platform::CObject& object = m_world.CreateObject("Title");
        object.SetActive(false);
        CRecordingLabel* label = object.AddComponent<CRecordingLabel>();
        label->SetKey(key);
        object.SetActive(true);
        return *label;
    }
};

TEST_F(TextMeshTranslationBaseTest, ShowsAndFollowsTheLanguage)
{
    CRecordingLabel& label = MakeLabel("Menu.Title");
    EXPECT_EQ(label.Written, std::vector<std::string>{"Ants"});
    m_world.Step(0.016);  // the first frame's OnBegin shows it again
    EXPECT_EQ(label.Written.size(), 2u);

    CTranslation::Instance()->SetLanguage("cs");
    EXPECT_EQ(label.Written.back(), "Mravenci");
    EXPECT_EQ(label.CurrentShowModifier(), CTranslation::ShowModifier{});
}

TEST_F(TextMeshTranslationBaseTest, InactiveLabelStopsListening)
{
    CRecordingLabel& label = MakeLabel("Menu.Title");
    CTranslation& translation = *CTranslation::Instance();
    EXPECT_EQ(translation.OnLanguageChanged.ListenerCount(), 1u);

    label.Object().SetActive(false);
    EXPECT_EQ(translation.OnLanguageChanged.ListenerCount(), 0u);
    translation.SetLanguage("cs");
    EXPECT_EQ(label.Written, std::vector<std::string>{"Ants"});

    label.Object().SetActive(true);
    EXPECT_EQ(label.Written.back(), "Mravenci");
}

TEST_F(TextMeshTranslationBaseTest, MissingTextKeepsTheLabel)
{
    PexoraTest::CLogCapture log;
    CRecordingLabel& missing = MakeLabel("Nowhere");
    CRecordingLabel& empty = MakeLabel("");
    EXPECT_TRUE(missing.Written.empty());
    EXPECT_TRUE(empty.Written.empty());
    EXPECT_EQ(log.Count("Object Title has empty localization key !!"), 1u);
}

TEST_F(TextMeshTranslationBaseTest, LabelOutlivingTheSingletonKeepsItsText)
{
    CRecordingLabel& label = MakeLabel("Menu.Title");
    m_world.Destroy(&CTranslation::Instance()->Object());
    m_world.Step(0.016);
    const size_t written = label.Written.size();

    CTranslation::SetDestroyed(true);  // as while quitting: no new singleton is made
    label.Object().SetActive(false);
    label.Object().SetActive(true);
    EXPECT_EQ(label.Written.size(), written);
}
}  // namespace
