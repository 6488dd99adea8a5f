#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "game/model/config/enum_table.h"
#include "platform/core/format.h"
#include "platform/core/log.h"
#include "platform/core/type_name.h"

namespace Pexora
{
// A table of config records keyed by their id, filled once at start-up.
template <typename TId, typename TConfig>
class CResourceManagerBase
{
public:
    virtual ~CResourceManagerBase() = default;

    // Keeps the records in database order. A missing record or a second record with the same id is a
    // data error: it is logged and the table stops there.
    virtual bool Init(const std::vector<const TConfig*>& records)
    {
        configs.clear();
        configDb.clear();
        for (const TConfig* config : records)
        {
            if (config == nullptr)
            {
                Platform::CLog::Error(
                    Platform::Format("A {0} record is missing", Platform::ShortTypeName<TConfig>()));
                return false;
            }
            if (!configDb.emplace(config->Id(), config).second)
            {
                Platform::CLog::Error(
                    Platform::Format("Config with {0} is defined twice", EnumName(config->Id())));
                return false;
            }
            configs.push_back(config);
        }
        return true;
    }

    // The record, or null; a miss is logged when asked.
    const TConfig* GetConfig(TId id, bool log = true) const
    {
        const auto it = configDb.find(id);
        if (it != configDb.end())
            return it->second;
        if (log)
            Platform::CLog::Error(Platform::Format("Config with {0} is not present", EnumName(id)));
        return nullptr;
    }

    const std::vector<const TConfig*>& GetAllConfigs() const { return configs; }

protected:
    std::vector<const TConfig*> configs;
    std::unordered_map<TId, const TConfig*> configDb;
};
}  // namespace Pexora
