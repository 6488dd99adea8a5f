/*
 * Builds one label text from the full config version, a platform letter, an underscore and the
 * player id, such as "1.2.0a_77".
 */
#include "game/interface/ui_game_version.h"

#include <string>

#include "engine/foundation/config/config_version.h"
#include "engine/foundation/core/platform_flags.h"
#include "game/model/player_data/player_data_manager.h"

namespace Pexora
{
void CUiGameVersion::Init(const CPlayerDataManager* manager)
{
    // Kept but not owned, and read again at each UpdateVersion.
    playerDataManager = manager;
    label.Init();
    UpdateVersion();
}

void CUiGameVersion::UpdateVersion()
{
    // Without player data the id is empty and the text ends in the underscore.
    UpdateLabel(playerDataManager != nullptr ? std::string_view(playerDataManager->Profile().Id())
                                             : std::string_view());
}

void CUiGameVersion::UpdateLabel(std::string_view playerId)
{
    std::string text;
    if (const VelmoEngine::CConfigVersion* version = VelmoEngine::CConfigVersion::Instance())
        text = version->FullVersion();
    text += VelmoEngine::CPlatform::IsAndroidPlatform ? "a" : "i";
    text += '_';
    text += playerId;
    label.SetValue(text);
}
}  // namespace Pexora
