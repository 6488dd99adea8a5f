/*
 * Checks the typing effect on a label by recording its text after each tick. SetText stores the
 * text and either shows it at once or empties the label for typing; DoPlayAnim then types the
 * first characters itself, and world steps add the rest until the callback runs. The tests follow
 * tags, line breaks, accented letters, resetting and the cases in which no typing starts.
 */
#include "engine/presentation/effects/gradual_text_effect.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/ui/text.h"
#include "tests/platform/ui/ui_harness.h"

namespace
{
using VelmoEngine::CGradualTextEffect;

// Ticks of 1/16 s; with the fixed font at size 20 every character is 10 wide.
class GradualTextEffectTest : public ::testing::Test
{
protected:
    static constexpr double kTickSeconds = 0.0625;

    void SetUp() override
    {
        label.SetFontSize(20.0f);
        effect->textLabel = &label;
        // The delay equals one step of the world, so each Step in the tests is one tick. 1/16 is
        // exact as a float, so the conversion loses nothing.
        effect->delayBetweenTicks = static_cast<float>(kTickSeconds);
    }
    // What the label shows after each tick until the typing completes (at most 20 ticks).
    std::vector<std::string> TypeAll()
    {
        // Starts with the text already there before a step, which is what DoPlayAnim typed by
        // itself.
        std::vector<std::string> shown{label.Text()};
        // The limit ends the loop if the typing never completes, so the comparison fails instead
        // of hanging.
        for (int tick = 0; tick < 20 && effect->IsRunning(); ++tick)
        {
            harness.world.Step(kTickSeconds);
            shown.push_back(label.Text());
        }
        return shown;
    }

    PexoraTest::CUiHarness harness;
    Platform::CCanvas& canvas = harness.MakeCanvas();
    Platform::CText& label = harness.MakeElement<Platform::CText>("Label", canvas.Object(), {500.0f, 200.0f});
    // Sits on the label's own object, so switching the label off switches the effect off too.
    CGradualTextEffect* effect = label.Object().AddComponent<CGradualTextEffect>();
};

TEST_F(GradualTextEffectTest, TypesTwoCharactersATickKeepingTheTagsAroundThem)
{
    effect->SetText("<b>ab</b>cd", false);
    EXPECT_EQ(label.Text(), "") << "emptied for typing";
    int completed = 0;
    effect->DoPlayAnim([&] { ++completed; });
    EXPECT_TRUE(effect->IsRunning());
    // The closing tag waits until a character stands past it.
    EXPECT_EQ(TypeAll(), (std::vector<std::string>{"<b>ab", "<b>ab</b>cd", "<b>ab</b>cd"}));
    EXPECT_EQ(completed, 1);
    EXPECT_FALSE(effect->IsRunning());
}

TEST_F(GradualTextEffectTest, BreaksTheTypedTextWhereTheLabelWrappedIt)
{
    // At 10 per character the line holds six, so "Hello " fills it and "world" moves down. The
    // inserted break does not use up a character: the tick that adds it still types "wo".
    label.RectTransform()->SetSizeDelta({60.0f, 200.0f});
    effect->SetText("Hello world", false);
    effect->DoPlayAnim(nullptr);
    EXPECT_EQ(TypeAll(), (std::vector<std::string>{"He", "Hell", "Hello ", "Hello \nwo", "Hello \nworl",
                                                   "Hello \nworld", "Hello \nworld"}));
}

TEST_F(GradualTextEffectTest, TagsOnALaterLineCloseWhereTheTextDoes)
{
    label.RectTransform()->SetSizeDelta({60.0f, 200.0f});
    effect->SetText("abc <color=#FF0000>defgh</color>i", false);
    // The ten allowed characters do not carry over to the next line, so the first tick stops after
    // "abc ". The opening tag belongs before "d" and therefore appears with the second line, ahead
    // of the break.
    effect->charactersPerTick = 10;  // a line a tick
    effect->DoPlayAnim(nullptr);
    EXPECT_EQ(TypeAll(), (std::vector<std::string>{"abc ", "abc <color=#FF0000>\ndefgh</color>i",
                                                   "abc <color=#FF0000>\ndefgh</color>i"}));
}

TEST_F(GradualTextEffectTest, TypesWholeCharactersOfAccentedText)
{
    effect->SetText("čšžý", false);
    effect->DoPlayAnim(nullptr);
    // Each of these letters takes two bytes in UTF-8, so counting bytes would show one letter a
    // tick instead of two.
    EXPECT_EQ(TypeAll(), (std::vector<std::string>{"čš", "čšžý", "čšžý"}));
}

TEST_F(GradualTextEffectTest, ResettingStopsTheTypingAndMayEmptyTheLabel)
{
    effect->SetText("abcdef", false);
    int completed = 0;
    effect->DoPlayAnim([&] { ++completed; });
    harness.world.Step(kTickSeconds);
    EXPECT_EQ(label.Text(), "abcd");
    // Reset with two characters still to type; the two steps below would bring them back if the
    // typing had not stopped, and would run the callback.
    effect->ResetAnimation(true);
    EXPECT_FALSE(effect->IsRunning());
    EXPECT_EQ(label.Text(), "");
    harness.world.Step(kTickSeconds);
    harness.world.Step(kTickSeconds);
    EXPECT_EQ(label.Text(), "");
    EXPECT_EQ(completed, 0);

    label.SetText("kept");
    // Once nothing is running, a reset must not touch a text that was set on the label directly.
    effect->ResetAnimation(true);
    EXPECT_EQ(label.Text(), "kept") << "nothing to reset";
}

TEST_F(GradualTextEffectTest, PlaysOnlyOnAnActiveObjectAfterALayout)
{
    int completed = 0;
    effect->SetText("shown", true);
    EXPECT_EQ(label.Text(), "shown");
    effect->DoPlayAnim([&] { ++completed; });
    EXPECT_FALSE(effect->IsRunning()) << "a forced text has no layout";

    effect->SetText("typed", false);
    label.Object().SetActive(false);
    // This text has a layout, so the inactive object is the only thing that stops it. A refused
    // play does not run the callback either.
    effect->DoPlayAnim([&] { ++completed; });
    EXPECT_FALSE(effect->IsRunning());
    EXPECT_EQ(completed, 0);

    label.Object().SetActive(true);
    effect->SetText("", false);
    effect->DoPlayAnim([&] { ++completed; });
    // Unlike the two refusals above, an empty text counts as played, so code waiting for the
    // callback goes on.
    EXPECT_EQ(completed, 1) << "nothing to type completes at once";
    EXPECT_FALSE(effect->IsRunning());
}

TEST_F(GradualTextEffectTest, AtLeastOneCharacterIsTypedATick)
{
    // Zero would never get to the end of the text, so it is raised to one: "a", "ab", "abc" and
    // then the completing tick.
    effect->charactersPerTick = 0;
    effect->SetText("abc", false);
    effect->DoPlayAnim(nullptr);
    EXPECT_EQ(TypeAll(), (std::vector<std::string>{"a", "ab", "abc", "abc"}));
}
}  // namespace
