#pragma once

#include <cstddef>
#include <optional>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

#include "platform/ui/alignment.h"
#include "platform/ui/rich_text.h"
#include "platform/ui_render/font.h"
#include "platform/ui_render/rect.h"

namespace Platform
{
struct STextSettings
{
    float FontSize = 36.0f;  // [Units: canvas units]
    EAlignment Alignment = EAlignment::UpperLeft;
    bool Wrap = true;      // break lines at spaces (inside words when a word is too long)
    bool RichText = true;  // read color and size tags
    float LineSpacing = 1.0f;

    bool operator==(const STextSettings&) const = default;
};

// One drawn glyph of a laid-out text.
struct SGlyphPlacement
{
    char32_t CodePoint = 0;
    SRect Cell;                      // in the label's local units
    std::optional<glm::vec4> Color;  // from a color tag; none: the label's colour
};

// Places a text's glyphs in a rectangle: rich-text runs, line breaks, wrapping and alignment.
// Its buffers are kept between builds, so laying out a text no longer than before allocates
// nothing.
class CTextLayout
{
public:
    void Build(std::string_view text, const STextSettings& settings, const SRect& rect, const IFont& font);

    const std::vector<SGlyphPlacement>& Glyphs() const { return m_glyphs; }
    size_t LineCount() const { return m_lines.size(); }
    // Where a line starts in the source text (its length past the last line): a line runs up to
    // the next one's start, so the space or line break that ended it counts as its own.
    // [Units: bytes]
    size_t LineSourceBegin(size_t line) const;
    // The widest line and the height of all lines. [Units: canvas units]
    glm::vec2 Extent() const { return m_extent; }

private:
    struct SItem
    {
        char32_t CodePoint = 0;
        size_t Source = 0;  // byte offset in the source text
        float Advance = 0.0f;
        float Scale = 1.0f;  // font size over the font's base size
        SRect Cell;          // scaled, relative to the pen
        std::optional<glm::vec4> Color;
    };
    struct SLine
    {
        size_t Begin = 0;
        size_t End = 0;
        float Width = 0.0f;
        float Height = 0.0f;
        float Ascent = 0.0f;
    };

    void AddItems(std::string_view text, size_t sourceOffset, const std::optional<glm::vec4>& color,
                  float size, const IFont& font);
    void BreakLines(const STextSettings& settings, float maxWidth, const IFont& font);
    void EndLine(size_t begin, size_t end, const STextSettings& settings, const IFont& font);
    void Place(const STextSettings& settings, const SRect& rect);

    CRichTextParser m_parser;
    std::vector<SRichTextRun> m_runs;
    std::vector<SItem> m_items;
    std::vector<SLine> m_lines;
    std::vector<SGlyphPlacement> m_glyphs;
    glm::vec2 m_extent{0.0f};
    float m_defaultScale = 1.0f;
    size_t m_sourceLength = 0;
};
}  // namespace Platform
