/*
 * Writes non-empty text to the label on the same object, upper-cased when capitalize is set.
 */
#include "engine/presentation/widgets/text_translation.h"

#include "engine/presentation/widgets/text_upper_case.h"

namespace VelmoEngine
{
void CTextTranslation::SetText(const std::string& text)
{
    if (text.empty())
        return;
    // The flag records a failed lookup as well, so the search runs once even when there is no
    // label.
    if (!labelLookedUp)
    {
        label = GetComponent<Platform::CText>();
        labelLookedUp = true;
    }
    Platform::CText* target = label.Get();
    if (target == nullptr)
        return;
    if (capitalize)
        target->SetText(ToUpperText(text));
    else
        target->SetText(text);
}
}  // namespace VelmoEngine
