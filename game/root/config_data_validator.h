#pragma once

namespace Pexora
{
struct SFeatureConfigs;
struct SLoadedConfigTables;

// The checks that span records and tables: required records present, references resolvable, every
// state a unit's behaviours lead to configured. Throws CConfigDataError naming the file and the record.
void ValidateConfigTables(const SLoadedConfigTables& tables, const SFeatureConfigs& features);
}  // namespace Pexora
