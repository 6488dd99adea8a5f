/*
 * Passes the translated text to the CText on its own object, or does nothing without one.
 */
#include "engine/presentation/layout/layout_text_translation.h"

#include "platform/ui/text.h"

namespace VelmoEngine
{
void CLayoutTextTranslation::SetText(const std::string& text)
{
    if (auto* label = GetComponent<Platform::CText>())
        label->SetText(text);
}
}  // namespace VelmoEngine
