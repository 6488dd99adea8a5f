#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/ui/graphic.h"
#include "platform/ui/text_layout.h"
#include "platform/ui/ui_event.h"

namespace Platform
{
// A label: UTF-8 text with optional colour and size tags, wrapped and aligned in its rectangle.
// The layout is cached and built again only when the text, a setting, the font or the
// rectangle changed, so a label that stays the same costs no layout per frame.
class CText : public CGraphic
{
public:
    const std::string& Text() const { return m_text; }
    void SetText(std::string_view text);
    // Raised after any label's text changed, for the parts that fit themselves round a label.
    // Listeners remove themselves before they go.
    static CUiEvent<CText&>& OnAnyTextChanged();
    // [Units: canvas units]
    float FontSize() const { return m_settings.FontSize; }
    void SetFontSize(float size) { m_settings.FontSize = size; }
    EAlignment Alignment() const { return m_settings.Alignment; }
    void SetAlignment(EAlignment alignment) { m_settings.Alignment = alignment; }
    bool Wrap() const { return m_settings.Wrap; }
    void SetWrap(bool wrap) { m_settings.Wrap = wrap; }
    bool RichText() const { return m_settings.RichText; }
    void SetRichText(bool richText) { m_settings.RichText = richText; }
    float LineSpacing() const { return m_settings.LineSpacing; }
    void SetLineSpacing(float spacing) { m_settings.LineSpacing = spacing; }

    // Renderer hint: the label's scale rests, so its glyphs need not be measured again for scale.
    // Menus clear it while they animate.
    bool IsScaleStatic() const { return m_scaleStatic; }
    void SetScaleStatic(bool scaleStatic) { m_scaleStatic = scaleStatic; }
    // Whether the label has been laid out for drawing at least once.
    bool HasLayout() const { return m_layoutKey.TextRevision != 0; }

    // The size the text takes unwrapped. [Units: canvas units]
    glm::vec2 PreferredSize() const;
    // The text laid out in the current rectangle.
    const CTextLayout& Layout() const;

    void Populate(const SGraphicContext& context, CDrawList& out) override;

private:
    struct SLayoutKey
    {
        uint64_t TextRevision = 0;
        const IFont* Font = nullptr;
        STextSettings Settings;
        SRect Rect;

        bool operator==(const SLayoutKey&) const = default;
    };

    const CTextLayout& LayoutWith(const IFont& font, const SRect& rect) const;
    static const IFont& CurrentFont();

    std::string m_text;
    uint64_t m_textRevision = 1;
    STextSettings m_settings;
    bool m_scaleStatic = false;
    mutable CTextLayout m_layout;
    mutable SLayoutKey m_layoutKey;
    mutable CTextLayout m_measure;
    mutable SLayoutKey m_measureKey;
};
}  // namespace Platform
