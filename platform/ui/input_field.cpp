/*
 * Keeps a text within its character limit and mirrors it to a label and a placeholder. Changes of
 * text or limit go through SetText, which cuts, compares, stores, refreshes the label and then
 * tells the listeners.
 */
#include "platform/ui/input_field.h"

#include "platform/ui/utf8.h"

namespace Platform
{
namespace
{
// The text up to its limit-th code point; whole code points only.
std::string_view Limited(std::string_view text, size_t limit)
{
    if (limit == 0)
        return text;
    // DecodeUtf8 moves index past one code point, so the cut never falls inside one.
    size_t index = 0;
    for (size_t count = 0; count < limit && index < text.size(); ++count)
        DecodeUtf8(text, index);
    return text.substr(0, index);
}
}  // namespace

void CInputField::SetTextComponent(CText* text)
{
    m_textComponent = text;
    UpdateLabel();
}

void CInputField::SetPlaceholder(CGraphic* placeholder)
{
    m_placeholder = placeholder;
    UpdateLabel();
}

void CInputField::SetCharacterLimit(size_t limit)
{
    m_characterLimit = limit;
    // A lower limit cuts the stored text and raises the event; a higher one cannot bring back what
    // was cut.
    SetText(m_text);
}

void CInputField::SetText(std::string_view text)
{
    text = Limited(text, m_characterLimit);
    // Compared after the cut, so typing past the limit raises no event.
    if (text == m_text)
        return;
    m_text.assign(text);
    UpdateLabel();
    m_onValueChanged.Invoke(m_text);
}

void CInputField::UpdateLabel()
{
    if (CText* label = m_textComponent.Get())
        label->SetText(m_text);
    if (CGraphic* placeholder = m_placeholder.Get())
        placeholder->SetEnabled(m_text.empty());
}
}  // namespace Platform
