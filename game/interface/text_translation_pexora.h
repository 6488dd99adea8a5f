#pragma once

#include "engine/presentation/widgets/text_translation.h"

namespace Pexora
{
// The game's translated label: layout texts given by key get this one.
class CTextTranslationPexora : public VelmoEngine::CTextTranslation
{
};
}  // namespace Pexora
