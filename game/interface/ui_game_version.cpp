#include "game/interface/ui_game_version.h"

#include "engine/foundation/config_version.h"

namespace Pexora
{
void CUiGameVersion::Init()
{
    if (const VelmoEngine::CConfigVersion* version = VelmoEngine::CConfigVersion::Instance())
        text = version->FullVersion();
}
}  // namespace Pexora
