/*
 * Keeps two cached layouts of one text: m_layout for drawing in the rectangle and m_measure for
 * the unwrapped size. Each has a key of text revision, font address, settings and rectangle, and
 * is rebuilt when the key differs. Setters of layout settings therefore need no invalidation of
 * their own, while a text change has to raise the revision.
 */
#include "platform/ui/text.h"

#include "platform/ui/ui_system.h"
#include "platform/ui_render/fixed_font.h"

namespace Platform
{
void CText::SetText(std::string_view text)
{
    if (text == m_text)
        return;
    m_text.assign(text);
    // The revision starts at 1 and an unused key holds 0, so the first request builds a layout
    // even for empty text.
    ++m_textRevision;
    OnAnyTextChanged().Invoke(*this);
}

CUiEvent<CText&>& CText::OnAnyTextChanged()
{
    static CUiEvent<CText&> event;
    return event;
}

const IFont& CText::CurrentFont()
{
    const CUiSystem* system = CUiSystem::Current();
    // Without a running interface system a label can still be measured, with the shared fixed
    // font.
    return system != nullptr ? system->Resources().Font() : CFixedFont::Shared();
}

glm::vec2 CText::PreferredSize() const
{
    STextSettings unwrapped = m_settings;
    unwrapped.Wrap = false;
    const IFont& font = CurrentFont();
    // The empty rectangle in the key means that resizing the label does not force a new
    // measurement.
    const SLayoutKey key{m_textRevision, &font, unwrapped, {}};
    if (!(key == m_measureKey))
    {
        m_measure.Build(m_text, unwrapped, {}, font);
        m_measureKey = key;
    }
    return m_measure.Extent();
}

const CTextLayout& CText::Layout() const
{
    return LayoutWith(CurrentFont(), RectTransform() != nullptr ? RectTransform()->Rect() : SRect{});
}

const CTextLayout& CText::LayoutWith(const IFont& font, const SRect& rect) const
{
    // Layout and Populate share this cache, so a call with another font or rectangle overwrites
    // the layout that an earlier returned reference shows.
    const SLayoutKey key{m_textRevision, &font, m_settings, rect};
    if (!(key == m_layoutKey))
    {
        m_layout.Build(m_text, m_settings, rect, font);
        m_layoutKey = key;
    }
    return m_layout;
}

void CText::Populate(const SGraphicContext& context, CDrawList& out)
{
    const CTextLayout& layout = LayoutWith(context.Resources.Font(), context.Rect);
    const glm::vec4 multiplier = Multiplier(context);
    // Worked out once, as glyphs without a colour tag all take it.
    const glm::vec4 labelColor = Color() * multiplier;
    constexpr SRect kCellUv{{0.0f, 0.0f}, {1.0f, 1.0f}};
    for (const SGlyphPlacement& glyph : layout.Glyphs())
    {
        // A tagged colour stands in for the label's, keeping the label's fade.
        const glm::vec4 color =
            glyph.Color ? *glyph.Color * glm::vec4(1.0f, 1.0f, 1.0f, Color().a) * multiplier : labelColor;
        AddQuad(context, glyph.Cell, kCellUv, color, EDrawTexture::Glyph,
                static_cast<uint32_t>(glyph.CodePoint), out);
    }
}
}  // namespace Platform
