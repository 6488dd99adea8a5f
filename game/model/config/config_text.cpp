/*
 * Builds localisation keys from record ids and looks the text up on every call, so the records
 * themselves store no text.
 */
#include "game/model/config/config_text.h"

#include "engine/foundation/localisation/translation.h"
#include "game/model/config/config_arena.h"
#include "game/model/config/config_upgrade.h"

namespace Pexora
{
std::string ConfigText(const std::string& prefix, int id, const std::string& suffix)
{
    // The prefix "Upgrade", id 3 and suffix "Name" give "Upgrade.3.Name".
    const std::string key = prefix + "." + std::to_string(id) + "." + suffix;
    return VelmoEngine::CTranslation::Instance()->GetText(key).value_or(key);
}

std::string CConfigArena::Name() const
{
    // The key uses the enum's number, so renumbering a member points it at another text.
    return ConfigText("Arena", ToInt(Id()), "Name");
}

std::string CConfigUpgrade::Name() const
{
    return ConfigText("Upgrade", ToInt(Id()), "Name");
}

std::string CConfigUpgrade::Description() const
{
    return ConfigText("Upgrade", ToInt(Id()), "Description");
}
}  // namespace Pexora
