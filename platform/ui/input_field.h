#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "platform/ui/selectable.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_event.h"

namespace Platform
{
// A field holding a text the player gives: shown on its label, or its placeholder while empty, and
// cut to its character limit.
class CInputField final : public CSelectable
{
public:
    CText* TextComponent() const { return m_textComponent.Get(); }
    void SetTextComponent(CText* text);
    CGraphic* Placeholder() const { return m_placeholder.Get(); }
    void SetPlaceholder(CGraphic* placeholder);
    // Code points kept; 0 keeps all.
    size_t CharacterLimit() const { return m_characterLimit; }
    void SetCharacterLimit(size_t limit);

    const std::string& Text() const { return m_text; }
    // OnValueChanged hears a change.
    void SetText(std::string_view text);

    CUiEvent<const std::string&>& OnValueChanged() { return m_onValueChanged; }

private:
    void UpdateLabel();

    CHandle<CText> m_textComponent;
    CHandle<CGraphic> m_placeholder;
    size_t m_characterLimit = 0;
    std::string m_text;
    CUiEvent<const std::string&> m_onValueChanged;
};
}  // namespace Platform
