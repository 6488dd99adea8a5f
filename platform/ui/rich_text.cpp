/*
 * Splits tagged text into runs in a single pass. At each '<' the parser looks for the next '>' and
 * asks ReadTag whether the stretch between them is a tag it can apply now. If so, the text before
 * it becomes a run in the current style, and Apply then changes that style. Colours and sizes sit
 * on two separate stacks whose tops are the style in force, so a colour may close while a size
 * opened inside it stays open.
 */
#include "platform/ui/rich_text.h"

#include <charconv>
#include <cstdint>

namespace Platform
{
namespace
{
constexpr std::string_view kColorOpen = "color=#";
constexpr std::string_view kSizeOpen = "size=";
constexpr std::string_view kColorClose = "/color";
constexpr std::string_view kSizeClose = "/size";

std::optional<glm::vec4> ParseHexColor(std::string_view hex)
{
    if (hex.size() != 6 && hex.size() != 8)
        return std::nullopt;
    uint32_t value = 0;
    const auto [end, error] = std::from_chars(hex.data(), hex.data() + hex.size(), value, 16);
    // Parsing stops at the first character that is no hex digit, so "12345G" fails the end check.
    if (error != std::errc() || end != hex.data() + hex.size())
        return std::nullopt;
    // Six digits move up to make room for an opaque alpha: FF8000 becomes FF8000FF, and red is at
    // shift 24 in both forms.
    if (hex.size() == 6)
        value = value << 8 | 0xFF;
    const auto channel = [&](int shift) { return static_cast<float>(value >> shift & 0xFF) / 255.0f; };
    return glm::vec4(channel(24), channel(16), channel(8), channel(0));
}

std::optional<float> ParseSize(std::string_view text)
{
    float size = 0.0f;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), size);
    // Trailing characters reject the value, as in "12px". The negated comparison turns away NaN
    // along with zero and negative sizes.
    if (error != std::errc() || end != text.data() + text.size() || !(size > 0.0f))
        return std::nullopt;
    return size;
}
}  // namespace

// For "a<size=20>b</size>c" the runs are 0 to 1, 10 to 11 with size 20, and 18 to 19; the tags'
// own bytes belong to no run.
void CRichTextParser::Parse(std::string_view text, std::vector<SRichTextRun>& runs)
{
    runs.clear();
    // The stacks outlive a call, so tags left open by an earlier text would otherwise style this
    // one.
    m_colors.clear();
    m_sizes.clear();
    size_t runBegin = 0;
    size_t index = 0;
    while (index < text.size())
    {
        const size_t close = text[index] == '<' ? text.find('>', index + 1) : std::string_view::npos;
        if (close != std::string_view::npos)
            if (const auto tag = ReadTag(text.substr(index + 1, close - index - 1)))
            {
                // The text before the tag keeps the style in force up to it.
                AddRun(runBegin, index, runs);
                Apply(*tag);
                index = close + 1;
                runBegin = index;
                continue;
            }
        // Steps one byte, not past the '>', so a tag inside a rejected stretch is still found: in
        // "<<size=20>" the second '<' opens a valid tag.
        ++index;
    }
    AddRun(runBegin, text.size(), runs);
}

std::optional<CRichTextParser::STag> CRichTextParser::ReadTag(std::string_view tag) const
{
    if (tag.starts_with(kColorOpen))
    {
        if (const auto color = ParseHexColor(tag.substr(kColorOpen.size())))
            return STag{ETagKind::OpenColor, *color};
    }
    else if (tag.starts_with(kSizeOpen))
    {
        if (const auto size = ParseSize(tag.substr(kSizeOpen.size())))
            return STag{ETagKind::OpenSize, {}, *size};
    }
    else if (tag == kColorClose && !m_colors.empty())
        return STag{ETagKind::CloseColor};
    else if (tag == kSizeClose && !m_sizes.empty())
        return STag{ETagKind::CloseSize};
    return std::nullopt;
}

void CRichTextParser::Apply(const STag& tag)
{
    switch (tag.Kind)
    {
        case ETagKind::OpenColor:
            m_colors.push_back(tag.Color);
            break;
        case ETagKind::OpenSize:
            m_sizes.push_back(tag.Size);
            break;
        case ETagKind::CloseColor:
            // ReadTag passes a closing tag only while its stack has an entry, so there is one to
            // pop.
            m_colors.pop_back();
            break;
        case ETagKind::CloseSize:
            m_sizes.pop_back();
            break;
        case ETagKind::None:
            break;
    }
}

void CRichTextParser::AddRun(size_t begin, size_t end, std::vector<SRichTextRun>& runs) const
{
    // Adjacent tags, or a tag at either end of the text, leave an empty stretch that needs no run.
    if (begin >= end)
        return;
    SRichTextRun run{begin, end};
    if (!m_colors.empty())
        run.Color = m_colors.back();
    if (!m_sizes.empty())
        run.Size = m_sizes.back();
    // Tags that change nothing visible leave one run, not two.
    if (!runs.empty() && runs.back().End == begin && runs.back().Color == run.Color &&
        runs.back().Size == run.Size)
        runs.back().End = end;
    else
        runs.push_back(run);
}
}  // namespace Platform
