#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/object/component.h"
#include "platform/object/life_token.h"
#include "platform/ui/text.h"

namespace VelmoEngine
{
// Types a rich text into a label a few characters at a time, line by line as the label lays
// out the whole text, keeping the text's tags around the characters already shown.
class CGradualTextEffect : public Platform::CComponent
{
public:
    Platform::CText* Text() const { return textLabel.Get(); }
    // Shows the text in full with forceInitialText; otherwise lays it out, keeps its lines and
    // empties the label for typing.
    void SetText(std::string_view pText, bool forceInitialText);
    // Types the text from the start; only on an active object after a text was laid out.
    void DoPlayAnim(std::function<void()> onComplete);
    void ResetAnimation(bool pResetText);
    bool IsRunning() const { return gradualTextAnimation.has_value(); }

    Platform::CHandle<Platform::CText> textLabel;
    int charactersPerTick = 2;
    float delayBetweenTicks = 0.035f;  // on the game clock [Units: s]

protected:
    virtual Platform::CRoutine PlayAnim(std::function<void()> onComplete);

private:
    struct STag
    {
        size_t Position = 0;  // in the target text [Units: bytes]
        std::string Text;
    };

    // The text without its tags, and the tags in order.
    static void SplitTags(const std::string& pText, std::string& plain, std::vector<STag>& tags);
    // Rebuilds richTextStringBuilder from the output and the bytes typed so far: the plain ones and
    // the line breaks.
    void InsertRichTags(const std::string& pOutput, size_t pPrinted, const std::vector<STag>& pTags);
    // Bytes of line breaks among the first pCount bytes of the text.
    static size_t GetLinesCount(std::string_view pText, size_t pCount);

    std::string targetText;
    // Each laid-out line's share of the text without its tags. [Units: bytes]
    std::optional<std::vector<size_t>> targetTextBlock;
    std::optional<Platform::CRoutineHandle> gradualTextAnimation;
    std::string outputStringBuilder;
    std::string richTextStringBuilder;
};
}  // namespace VelmoEngine
