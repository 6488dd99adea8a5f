#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

namespace Platform
{
// A stretch of a label's text shown in one style.
struct SRichTextRun
{
    size_t Begin = 0;  // byte offsets into the source text
    size_t End = 0;
    std::optional<glm::vec4> Color;  // none: the label's colour
    std::optional<float> Size;       // none: the label's font size
};

// Splits a text into styled runs by its tags: <color=#RRGGBB> or <color=#RRGGBBAA> ... </color> and
// <size=N> ... </size>, which nest. A tag that is malformed, unknown or closes nothing open stays
// in the text as written; tags left open run to the end.
class CRichTextParser
{
public:
    // Clears runs and fills it; warm buffers allocate nothing.
    void Parse(std::string_view text, std::vector<SRichTextRun>& runs);

private:
    enum class ETagKind : uint8_t
    {
        None = 0,
        OpenColor = 1,
        OpenSize = 2,
        CloseColor = 3,
        CloseSize = 4,
    };
    struct STag
    {
        ETagKind Kind = ETagKind::None;
        glm::vec4 Color{1.0f};
        float Size = 0.0f;
    };

    // None when the tag is not one this parser applies in the current state.
    std::optional<STag> ReadTag(std::string_view tag) const;
    void Apply(const STag& tag);
    void AddRun(size_t begin, size_t end, std::vector<SRichTextRun>& runs) const;

    std::vector<glm::vec4> m_colors;
    std::vector<float> m_sizes;
};
}  // namespace Platform
