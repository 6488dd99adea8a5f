/*
 * Drives the text and image wrappers over real label and image components and checks which calls
 * get through to the component. The usual trick is to put a marker value straight on the
 * component, behind the wrapper's back, and then call the wrapper: if the marker survives, the
 * wrapper compared with its own remembered state and skipped the write. The case tables run in
 * order on one wrapper, so a row starts from the state that the rows before it left.
 */
#include "engine/presentation/widgets/ui_text.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/presentation/widgets/ui_image.h"
#include "platform/object/world.h"
#include "platform/ui_render/placeholder_sprites.h"
#include "tests/common/allocation_counter.h"

namespace
{
using VelmoEngine::CUiImage;
using VelmoEngine::CUiText;

// Has to differ from the texts the steps write, or a real write would look like a skipped one.
constexpr const char* kTampered = "#";

class UiTextTest : public ::testing::Test
{
protected:
    // Whether the step reached the label: the label is marked first, so an untouched label keeps the mark.
    bool Writes(const std::function<void()>& step)
    {
        // Goes to the component directly, so the wrapper's remembered value stays as it was and
        // only the label is out of step.
        label->SetText(kTampered);
        step();
        return label->Text() != kTampered;
    }

    Platform::CWorld world;
    // Declared after the world because its initialiser creates the object there, and members are
    // initialised in declaration order.
    Platform::CText* label = world.CreateObject("Label").AddComponent<Platform::CText>();
};

TEST_F(UiTextTest, NumbersAndStringsReachTheLabelOnlyWhenTheyChange)
{
    CUiText text(label);
    text.Init();

    struct SCase
    {
        const char* Name;
        std::function<bool(CUiText&)> Step;
        bool Changed;
        const char* Shown;
    };
    // The order of the rows matters. The second 0 is skipped only because the first one was
    // stored, and the string "5" is skipped because the number 5 already shows that text. Once "a"
    // has replaced the number, 0 counts as new again.
    const SCase cases[] = {
        {"first number on an empty label", [](CUiText& t) { return t.SetValue(0); }, true, "0"},
        {"same number", [](CUiText& t) { return t.SetValue(0); }, false, kTampered},
        {"new number", [](CUiText& t) { return t.SetValue(5); }, true, "5"},
        {"same number again", [](CUiText& t) { return t.SetValue(5); }, false, kTampered},
        {"the number's own string", [](CUiText& t) { return t.SetValue(std::string("5")); }, false,
         kTampered},
        {"a string", [](CUiText& t) { return t.SetValue(std::string("a")); }, true, "a"},
        {"same string", [](CUiText& t) { return t.SetValue(std::string("a")); }, false, kTampered},
        {"a number after a string", [](CUiText& t) { return t.SetValue(0); }, true, "0"},
    };
    for (const SCase& c : cases)
    {
        bool changed = false;
        // The label and the returned flag are checked apart, so a step that reports a change
        // without writing, or writes without reporting it, fails.
        EXPECT_EQ(Writes([&] { changed = c.Step(text); }), c.Changed) << c.Name;
        EXPECT_EQ(changed, c.Changed) << c.Name;
        EXPECT_EQ(label->Text(), c.Shown) << c.Name;
    }
}

TEST_F(UiTextTest, ALabelsOwnStringMatchesNoNumber)
{
    // The text is in place before the wrapper is bound, so it becomes the remembered string
    // without any SetValue.
    label->SetText("12");
    CUiText text(label);
    text.Init();
    ASSERT_TRUE(text.Value().has_value());
    EXPECT_EQ(text.Value()->stringVal, "12");

    EXPECT_FALSE(text.SetValue(std::string("12")));
    EXPECT_TRUE(Writes([&] { text.SetValue(12); })) << "the sentinel number never equals a shown one";
    EXPECT_EQ(label->Text(), "12");
}

TEST_F(UiTextTest, HidingEmptiesTheLabelAndShowingWritesTheTextBack)
{
    CUiText text(label);
    text.Init();
    text.SetValue(42);

    // Hiding blanks only the label. The wrapper keeps "42" as its own text, and that copy is what
    // showing writes back.
    text.SetActive(false);
    EXPECT_EQ(label->Text(), "");
    EXPECT_EQ(text.Text(), "42");
    text.SetActive(true);
    EXPECT_EQ(label->Text(), "42");

    text.SetText("free");
    EXPECT_EQ(label->Text(), "free");
    EXPECT_FALSE(text.SetValue(42)) << "SetText leaves the remembered value alone";
}

TEST_F(UiTextTest, ColoursAreWrittenOnlyWhenTheComparedChannelsChange)
{
    label->SetColor({1.0f, 0.0f, 0.0f, 1.0f});
    CUiText text(label);
    text.Init();
    // Differs from the expected colours below, so a skipped write shows up as this blue with alpha
    // 0.25.
    const glm::vec4 tampered{0.0f, 0.0f, 1.0f, 0.25f};

    struct SCase
    {
        const char* Name;
        glm::vec4 Color;
        bool SetAlpha;
        bool Writes;
        glm::vec4 Written;
    };
    // The cached colour starts as red with alpha 1. Row one does not compare alpha, so nothing is
    // written; row two does and stores 0.5. In row four green moves by only 0.000001, which counts
    // as equal. The last row passes alpha 1 without asking for it, so the written colour keeps the
    // 0.5 from row two.
    const SCase cases[] = {
        {"alpha alone, without alpha", {1.0f, 0.0f, 0.0f, 0.5f}, false, false, {}},
        {"alpha alone, with alpha", {1.0f, 0.0f, 0.0f, 0.5f}, true, true, {1.0f, 0.0f, 0.0f, 0.5f}},
        {"same with alpha", {1.0f, 0.0f, 0.0f, 0.5f}, true, false, {}},
        {"a change below the tolerance", {1.0f, 0.000001f, 0.0f, 0.5f}, true, false, {}},
        {"new RGB keeps the cached alpha", {0.0f, 1.0f, 0.0f, 1.0f}, false, true, {0.0f, 1.0f, 0.0f, 0.5f}},
    };
    for (const SCase& c : cases)
    {
        label->SetColor(tampered);
        text.SetColor(c.Color, c.SetAlpha);
        EXPECT_EQ(label->Color(), c.Writes ? c.Written : tampered) << c.Name;
    }

    label->SetColor(tampered);
    // A comparing call would skip the wrapper's own cached colour, so the marker's disappearance
    // shows that this form does not compare.
    text.SetColor(text.Color());
    EXPECT_EQ(label->Color(), text.Color()) << "the plain form always writes";
}

TEST_F(UiTextTest, ACounterSetEveryFrameAllocatesNothingOnceWarm)
{
    CUiText text(label);
    text.Init();
    // Shows each number of the measured loop once, so that storage kept for texts up to "100"
    // exists before counting starts.
    for (int value = 0; value <= 100; ++value)
        text.SetValue(value);

    PexoraTest::CAllocationCounter allocations;
    for (int value = 100; value >= 0; --value)
    {
        text.SetValue(value);
        // Repeats the value at once, so the skipped path is measured as well as the writing one.
        text.SetValue(value);
    }
    EXPECT_EQ(allocations.Count(), 0u);
}

class UiImageTest : public ::testing::Test
{
protected:
    Platform::CWorld world;
    Platform::CImage* image = world.CreateObject("Image").AddComponent<Platform::CImage>();
};

TEST_F(UiImageTest, FillSnapsToZeroAndSkipsTinyChanges)
{
    image->SetFillAmount(0.5f);
    CUiImage wrapper(image);

    // The image is marked with 0.25 before each step; a skipped write leaves the mark.
    struct SCase
    {
        float Fill;
        float Shown;
    };
    // The cache starts at 0.5, and 0.500004 is too close to it to be written. 0.0000005 is written
    // as exactly 0, after which -0.0000005 no longer differs from the cache and the mark stays.
    // 0.75 is an ordinary change.
    const SCase cases[] = {
        {0.500004f, 0.25f},
        {0.0000005f, 0.0f},
        {-0.0000005f, 0.25f},
        {0.75f, 0.75f},
    };
    for (const SCase& c : cases)
    {
        image->SetFillAmount(0.25f);
        wrapper.SetFill(c.Fill);
        EXPECT_FLOAT_EQ(image->FillAmount(), c.Shown) << c.Fill;
    }
}

TEST_F(UiImageTest, SpriteColourAndEnabledStateAreWrittenOnlyOnChange)
{
    const uint32_t coin = Platform::SpriteId(Platform::EPlaceholderSprite::Coin);
    const uint32_t panel = Platform::SpriteId(Platform::EPlaceholderSprite::Panel);
    image->SetSprite(coin);
    image->SetColor({1.0f, 1.0f, 1.0f, 1.0f});
    // Binding takes over the image's current sprite and colour, so both have to be set before this
    // line.
    CUiImage wrapper(image);
    EXPECT_EQ(wrapper.Sprite(), coin);
    EXPECT_EQ(wrapper.DefaultColor(), glm::vec4(1.0f));

    image->SetSprite(panel);
    wrapper.SetSprite(coin);
    EXPECT_EQ(image->Sprite(), panel) << "the cached sprite is the same, so nothing is written";
    wrapper.SetSprite(Platform::kNoSprite);
    EXPECT_EQ(image->Sprite(), Platform::kNoSprite);

    wrapper.SetColor({1.0f, 1.0f, 1.0f, 0.0f}, true);
    EXPECT_EQ(image->Color().a, 0.0f);
    EXPECT_EQ(wrapper.DefaultColor(), glm::vec4(1.0f)) << "the default colour stays the bound one";

    wrapper.SetActive(false);
    EXPECT_FALSE(image->Enabled());
    wrapper.SetActive(true);
    EXPECT_TRUE(image->Enabled());
}

TEST_F(UiImageTest, InitWithoutAnImageKeepsTheBoundOne)
{
    CUiImage wrapper(image);
    wrapper.Init(nullptr);
    EXPECT_EQ(wrapper.Image(), image);
    EXPECT_EQ(wrapper.GameObject(), &image->Object());

    world.Destroy(&image->Object());
    world.Step(0.016);
    // The setters now run without a target, so it is part of the test that they return normally.
    wrapper.SetFill(0.3f);
    wrapper.SetColor(glm::vec4(0.5f));
    EXPECT_EQ(wrapper.Image(), nullptr) << "a destroyed image reads as none and writes go nowhere";
}
}  // namespace
