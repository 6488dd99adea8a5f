#pragma once

#include <cstddef>
#include <functional>
#include <string>

#include "game/model/config/config_ids.h"
#include "game/model/config/config_upgrade.h"
#include "platform/core/format.h"

namespace Pexora
{
// A bought upgrade level. The upgrades section attaches the upgrade's record, from which Value comes.
struct SUpgrade
{
    int Level = 0;
    int type = 0;

    SUpgrade() = default;
    SUpgrade(EUpgrade upgradeType, int level, const CConfigUpgrade* upgradeConfig = nullptr)
        : Level(level), type(ToInt(upgradeType)), config(upgradeConfig)
    {
    }

    EUpgrade Type() const { return static_cast<EUpgrade>(type); }
    // The share the upgrade adds at its level, e.g. 0.25; 0 without a record.
    float Value() const { return config == nullptr ? 0.0f : config->GetValue(Level); }
    const CConfigUpgrade* Config() const { return config; }

    bool operator==(const SUpgrade& other) const { return type == other.type && Level == other.Level; }
    std::string ToString() const { return Platform::Format("{0} {1}", EnumName(Type()), Level); }

private:
    const CConfigUpgrade* config = nullptr;
};
}  // namespace Pexora

template <>
struct std::hash<Pexora::SUpgrade>
{
    size_t operator()(const Pexora::SUpgrade& upgrade) const noexcept
    {
        return static_cast<size_t>(upgrade.Level ^ (upgrade.type * 397));
    }
};
