/*
 * Looks the key up in the current translation; without a translation instance the key comes back
 * unchanged too.
 */
#include "game/interface/translated_text.h"

#include "engine/foundation/localisation/translation.h"

namespace Pexora
{
std::string TranslatedText(std::string_view key)
{
    const VelmoEngine::CTranslation* translation = VelmoEngine::CTranslation::Instance();
    std::optional<std::string> text = translation != nullptr ? translation->GetText(key) : std::nullopt;
    return text ? std::move(*text) : std::string(key);
}
}  // namespace Pexora
