#include "engine/presentation/effects/gradual_text_effect.h"

#include <algorithm>
#include <regex>

#include "platform/core/format.h"
#include "platform/core/log.h"
#include "platform/object/world.h"
#include "platform/ui/utf8.h"

namespace VelmoEngine
{
namespace
{
constexpr std::string_view kLineBreak = "\n";
constexpr std::string_view kWhiteSpace = " \t\r\n";

const std::regex& TagPattern()
{
    static const std::regex pattern("<[^>]*>");
    return pattern;
}

// The bytes of up to count code points of text from its byte from, never past limit.
size_t CodePointBytes(std::string_view text, size_t from, int count, size_t limit)
{
    size_t index = from;
    for (int i = 0; i < count && index < limit; ++i)
        Platform::DecodeUtf8(text, index);
    return std::min(index, limit) - from;
}
}  // namespace

void CGradualTextEffect::SplitTags(const std::string& pText, std::string& plain, std::vector<STag>& tags)
{
    plain.clear();
    tags.clear();
    size_t copied = 0;
    for (auto it = std::sregex_iterator(pText.begin(), pText.end(), TagPattern());
         it != std::sregex_iterator(); ++it)
    {
        const auto position = static_cast<size_t>(it->position());
        plain.append(pText, copied, position - copied);
        tags.push_back({position, it->str()});
        copied = position + static_cast<size_t>(it->length());
    }
    plain.append(pText, copied);
}

void CGradualTextEffect::SetText(std::string_view pText, bool forceInitialText)
{
    targetText.assign(pText);
    Platform::CText* label = Text();
    if (label == nullptr)
    {
        Platform::CLog::Error(Platform::Format("CGradualTextEffect: {0} has no label to type into", Name()),
                              &Object());
        return;
    }
    label->SetText(pText);
    if (forceInitialText)
        return;

    std::string plain;
    std::vector<STag> tags;
    SplitTags(targetText, plain, tags);
    // Where a place in the target text falls in the text without tags (a tag's start if inside one).
    const auto plainPosition = [&tags](size_t source)
    {
        size_t removed = 0;
        for (const STag& tag : tags)
        {
            if (tag.Position >= source)
                break;
            removed += std::min(tag.Text.size(), source - tag.Position);
        }
        return source - removed;
    };
    const Platform::CTextLayout& layout = label->Layout();
    std::vector<size_t> lines;
    for (size_t line = 0; line < layout.LineCount(); ++line)
    {
        const size_t begin = line == 0 ? 0 : plainPosition(layout.LineSourceBegin(line));
        lines.push_back(plainPosition(layout.LineSourceBegin(line + 1)) - begin);
    }
    targetTextBlock = std::move(lines);
    label->SetText("");
}

void CGradualTextEffect::DoPlayAnim(std::function<void()> onComplete)
{
    if (!Object().ActiveInHierarchy() || !targetTextBlock)
        return;
    if (gradualTextAnimation)
        StopRoutine(*gradualTextAnimation);
    gradualTextAnimation.reset();
    const Platform::CRoutineHandle handle = StartRoutine(PlayAnim(std::move(onComplete)));
    // A text with nothing to type is done within its first step.
    if (World().IsRoutineRunning(handle))
        gradualTextAnimation = handle;
}

void CGradualTextEffect::ResetAnimation(bool pResetText)
{
    if (!gradualTextAnimation)
        return;
    StopRoutine(*gradualTextAnimation);
    gradualTextAnimation.reset();
    if (pResetText)
        SetText("", false);
}

Platform::CRoutine CGradualTextEffect::PlayAnim(std::function<void()> onComplete)
{
    outputStringBuilder.clear();
    std::string plain;
    std::vector<STag> tags;
    SplitTags(targetText, plain, tags);
    // A new text laid out meanwhile does not change the lines being typed.
    const std::vector<size_t> lines = targetTextBlock.value_or(std::vector<size_t>{});
    const int perTick = std::max(1, charactersPerTick);
    size_t printed = 0;
    size_t lineBreaks = 0;  // bytes of line breaks typed
    for (size_t line = 0; line < lines.size(); ++line)
    {
        if (lines[line] == 0)
            continue;
        if (line > 0)
        {
            outputStringBuilder += kLineBreak;
            lineBreaks += kLineBreak.size();
        }
        size_t remaining = lines[line];
        bool firstChunk = true;
        while (remaining > 0 && printed < plain.size())
        {
            const size_t count =
                CodePointBytes(plain, printed, perTick, std::min(plain.size(), printed + remaining));
            std::string_view chunk = std::string_view(plain).substr(printed, count);
            if (firstChunk)
            {
                const size_t start = chunk.find_first_not_of(kWhiteSpace);
                chunk.remove_prefix(start == std::string_view::npos ? chunk.size() : start);
                firstChunk = false;
            }
            printed += count;
            remaining -= count;
            outputStringBuilder += chunk;
            // Counted with the line breaks typed, as the tags' places in the output are; without
            // them the tags near the end of a later line would never show.
            InsertRichTags(outputStringBuilder, printed + lineBreaks, tags);
            if (Platform::CText* label = Text())
                label->SetText(richTextStringBuilder);
            co_await Platform::Wait(delayBetweenTicks);
        }
    }
    outputStringBuilder.clear();
    gradualTextAnimation.reset();
    if (onComplete)
        onComplete();
}

void CGradualTextEffect::InsertRichTags(const std::string& pOutput, size_t pPrinted,
                                        const std::vector<STag>& pTags)
{
    richTextStringBuilder = pOutput;
    // The printed count in the target text's terms: past every tag it has reached.
    size_t removed = 0;
    for (const STag& tag : pTags)
    {
        const size_t lineBreaks = GetLinesCount(pOutput, tag.Position - removed);
        if (pPrinted > tag.Position + lineBreaks)
            pPrinted += tag.Text.size();
        removed += tag.Text.size();
    }
    removed = 0;
    for (const STag& tag : pTags)
    {
        const size_t before = GetLinesCount(pOutput, tag.Position - removed);
        const size_t position = tag.Position + GetLinesCount(pOutput, tag.Position - removed + before);
        // A tag past the typed text (its leading spaces trimmed) goes at the end.
        if (position < pPrinted)
            richTextStringBuilder.insert(std::min(position, richTextStringBuilder.size()), tag.Text);
        removed += tag.Text.size();
    }
}

size_t CGradualTextEffect::GetLinesCount(std::string_view pText, size_t pCount)
{
    if (pText.empty())
        return 0;
    const std::string_view range = pText.substr(0, std::min(pCount, pText.size() - 1));
    size_t count = 0;
    for (size_t at = range.find(kLineBreak); at != std::string_view::npos;
         at = range.find(kLineBreak, at + kLineBreak.size()))
        ++count;
    return count * kLineBreak.size();
}
}  // namespace VelmoEngine
