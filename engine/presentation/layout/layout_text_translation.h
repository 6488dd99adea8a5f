#pragma once

#include "engine/foundation/localisation/text_mesh_translation_base.h"

namespace VelmoEngine
{
// Shows the translation of its key on the label of its object and follows language changes. The
// layout builder adds it for texts given by key, unless the game installs its own translated label
// (CLayoutBuiltins::SetTextTranslation).
class CLayoutTextTranslation final : public CTextMeshTranslationBase
{
protected:
    void SetText(const std::string& text) override;
};
}  // namespace VelmoEngine
