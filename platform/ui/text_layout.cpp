/*
 * Turns text into placed glyphs in three passes over shared buffers. AddItems decodes characters
 * into m_items with scaled metrics, BreakLines cuts the items into index ranges through EndLine,
 * and Place aligns those ranges and writes m_glyphs. The order is fixed, since each pass reads
 * what the one before it left. Items keep their byte offset in the source, which lets
 * LineSourceBegin map a line back to the text even with tags in it.
 */
#include "platform/ui/text_layout.h"

#include <algorithm>

#include "platform/ui/utf8.h"

namespace Platform
{
namespace
{
bool IsSpace(char32_t codePoint)
{
    return codePoint == U' ' || codePoint == U'\t';
}

bool IsInvisible(char32_t codePoint)
{
    return IsSpace(codePoint) || codePoint == U'\n' || codePoint == U'\r';
}
}  // namespace

void CTextLayout::Build(std::string_view text, const STextSettings& settings, const SRect& rect,
                        const IFont& font)
{
    m_items.clear();
    m_lines.clear();
    m_glyphs.clear();
    m_sourceLength = text.size();
    // Kept for EndLine, which has no item to take a scale from on an empty line.
    m_defaultScale = settings.FontSize / font.BaseSize();
    if (settings.RichText)
    {
        m_parser.Parse(text, m_runs);
        for (const SRichTextRun& run : m_runs)
            AddItems(text.substr(run.Begin, run.End - run.Begin), run.Begin, run.Color,
                     run.Size.value_or(settings.FontSize), font);
    }
    else
        AddItems(text, 0, std::nullopt, settings.FontSize, font);
    BreakLines(settings, rect.Width(), font);
    Place(settings, rect);
}

size_t CTextLayout::LineSourceBegin(size_t line) const
{
    // The second test covers the empty line after a final line break: "a\n" has two items, and its
    // second line begins at item 2.
    if (line >= m_lines.size() || m_lines[line].Begin >= m_items.size())
        return m_sourceLength;
    return m_items[m_lines[line].Begin].Source;
}

void CTextLayout::AddItems(std::string_view text, size_t sourceOffset, const std::optional<glm::vec4>& color,
                           float size, const IFont& font)
{
    const float scale = size / font.BaseSize();
    for (size_t index = 0; index < text.size();)
    {
        SItem item;
        // Must be read before DecodeUtf8, which moves index on to the next character; the loop has
        // no increment of its own.
        item.Source = sourceOffset + index;
        item.CodePoint = DecodeUtf8(text, index);
        item.Scale = scale;
        item.Color = color;
        // A tab is as wide as a space. Line breaks skip the metrics and keep a zero advance.
        const char32_t measured = item.CodePoint == U'\t' ? U' ' : item.CodePoint;
        if (item.CodePoint != U'\n' && item.CodePoint != U'\r')
        {
            const SGlyphMetrics metrics = font.Glyph(measured);
            item.Advance = metrics.Advance * scale;
            item.Cell = {metrics.Cell.Min * scale, metrics.Cell.Max * scale};
        }
        m_items.push_back(item);
    }
}

void CTextLayout::BreakLines(const STextSettings& settings, float maxWidth, const IFont& font)
{
    // Empty text gets no lines at all, so its extent is zero.
    if (m_items.empty())
        return;
    size_t begin = 0;
    size_t lastSpace = m_items.size();  // none in this line yet
    float width = 0.0f;
    for (size_t i = 0; i < m_items.size(); ++i)
    {
        const SItem& item = m_items[i];
        if (item.CodePoint == U'\n')
        {
            EndLine(begin, i, settings, font);
            begin = i + 1;
            lastSpace = m_items.size();
            width = 0.0f;
            continue;
        }
        // The i > begin test lets a line take at least one item, so a character wider than the
        // rectangle still gets placed.
        if (settings.Wrap && i > begin && width + item.Advance > maxWidth)
        {
            if (IsSpace(item.CodePoint))
            {
                // The space that overflows ends the line and is swallowed by the break.
                EndLine(begin, i, settings, font);
                begin = i + 1;
                lastSpace = m_items.size();
                width = 0.0f;
                continue;
            }
            const bool atSpace = lastSpace < m_items.size();
            // Breaks at the last space if the line has one, otherwise inside the word. With
            // advances of 10 and a width of 40, "ab cd" overflows at d, ends the first line after
            // b and drops the space.
            const size_t end = atSpace ? lastSpace : i;
            EndLine(begin, end, settings, font);
            begin = atSpace ? lastSpace + 1 : i;
            lastSpace = m_items.size();
            width = 0.0f;
            // The items between the break and i have moved to the new line, so their advances are
            // counted again; in "ab cd" that is c, giving 10 before d is added.
            for (size_t j = begin; j < i; ++j)
                width += m_items[j].Advance;
        }
        if (IsSpace(item.CodePoint))
            lastSpace = i;
        width += item.Advance;
    }
    // Closes the last line, which is empty when the text ends in a line break.
    EndLine(begin, m_items.size(), settings, font);
}

void CTextLayout::EndLine(size_t begin, size_t end, const STextSettings& settings, const IFont& font)
{
    SLine line{begin, end};
    // The tallest item sets the line's scale. An empty line uses the default one, so blank lines
    // keep their height.
    float scale = begin < end ? 0.0f : m_defaultScale;
    size_t visibleEnd = begin;
    for (size_t i = begin; i < end; ++i)
    {
        scale = std::max(scale, m_items[i].Scale);
        if (!IsInvisible(m_items[i].CodePoint))
            visibleEnd = i + 1;
    }
    // Trailing spaces take no room when the line is aligned.
    for (size_t i = begin; i < visibleEnd; ++i)
        line.Width += m_items[i].Advance;
    // Line spacing scales the height but not the ascent, so extra spacing opens up below the text.
    line.Height = font.LineHeight() * scale * settings.LineSpacing;
    line.Ascent = font.Ascent() * scale;
    m_lines.push_back(line);
}

void CTextLayout::Place(const STextSettings& settings, const SRect& rect)
{
    const glm::vec2 align = AlignmentFractions(settings.Alignment);
    m_extent = glm::vec2(0.0f);
    for (const SLine& line : m_lines)
    {
        m_extent.x = std::max(m_extent.x, line.Width);
        m_extent.y += line.Height;
    }
    // Y points up, and align.y is 1 for top and 0 for bottom. In a rectangle from 0 to 100, 40
    // units of text at 0.5 start at 100 - 60 * 0.5 = 70 and end at 30. Text taller than the
    // rectangle makes the slack negative and spills over the edges.
    float lineTop = rect.Max.y - (rect.Height() - m_extent.y) * (1.0f - align.y);
    for (const SLine& line : m_lines)
    {
        const float baseline = lineTop - line.Ascent;
        float pen = rect.Min.x + (rect.Width() - line.Width) * align.x;
        for (size_t i = line.Begin; i < line.End; ++i)
        {
            const SItem& item = m_items[i];
            if (!IsInvisible(item.CodePoint))
            {
                const glm::vec2 origin(pen, baseline);
                m_glyphs.push_back(
                    {item.CodePoint, {item.Cell.Min + origin, item.Cell.Max + origin}, item.Color});
            }
            // Spaces and tabs place no glyph but still move the pen.
            pen += item.Advance;
        }
        lineTop -= line.Height;
    }
}
}  // namespace Platform
