#pragma once

#include <functional>
#include <optional>
#include <string>

#include "game/model/config/config_data.h"
#include "game/model/config/config_load_result.h"
#include "game/model/config/feature_configs.h"

namespace Pexora
{
struct SLoadedConfigTables;

// Reads the designer data files into the config database's lists, in table order, and the feature
// configs, and checks them: unknown names, repeated ids, missing records, short lists, empty tables and
// values out of range stop the load with a message naming the file and the record.
class CConfigDataLoader
{
public:
    // Text of a file under the resources folder, or none when it is missing.
    using TextSource = std::function<std::optional<std::string>(const std::string& path)>;

    // The checks that span records and tables, the battle's unit behaviours among them; the
    // composition root supplies them. Throws CConfigDataError naming the file and the record.
    using TablesCheck =
        std::function<void(const SLoadedConfigTables& tables, const SFeatureConfigs& features)>;

    // Reads the resources folder. Without a check, only each table's own rules apply.
    explicit CConfigDataLoader(TablesCheck check = {});
    explicit CConfigDataLoader(TextSource source, TablesCheck check = {});

    // On failure the database is left empty and the feature configs as they were; the message is
    // logged once.
    SConfigLoadResult Load(CConfigData& database, SFeatureConfigs& features) const;

private:
    TextSource m_source;
    TablesCheck m_check;
};
}  // namespace Pexora
