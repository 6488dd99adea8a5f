#pragma once

#include <string>

#include "engine/foundation/localisation/text_mesh_translation_base.h"
#include "platform/object/life_token.h"
#include "platform/ui/text.h"

namespace VelmoEngine
{
// A label that shows the translation of its key, in capitals when asked, and follows the language.
class CTextTranslation : public CTextMeshTranslationBase
{
protected:
    // An empty text leaves the label as it is.
    void SetText(const std::string& text) override;

private:
    Platform::CHandle<Platform::CText> label;
    bool labelLookedUp = false;
};
}  // namespace VelmoEngine
