/*
 * Loads the JSON tables and feature files in one all-or-nothing pass. Load reads each file through
 * the text source into local tables and configs, runs the optional cross-table check on them, and
 * only then fills the database and the caller's features. The helpers report bad data by throwing
 * CConfigDataError, which Load logs and turns into a result. Scenes have to be read before game
 * systems, whose records point at them.
 */
#include "game/model/config/config_data_loader.h"

#include <set>

#include "engine/foundation/bundles/asset_loader.h"
#include "game/model/config/config_files.h"
#include "game/model/config/config_record_fields.h"
#include "game/model/config/loaded_config_tables.h"
#include "platform/core/log.h"

namespace Pexora
{
namespace
{
// A type of its own lets Load report a missing file apart from bad data. Its handler has to stand
// before the one for the base class, which would otherwise catch it too.
class CMissingFileError : public CConfigDataError
{
public:
    using CConfigDataError::CConfigDataError;
};

nlohmann::json ParseFile(const CConfigDataLoader::TextSource& source, const std::string& path)
{
    const std::optional<std::string> text = source(path);
    if (!text)
        throw CMissingFileError(path + " is missing");
    // The library's parse error is rethrown as CConfigDataError, because Load does not catch the
    // library's own type and the message would lack the path.
    try
    {
        return nlohmann::json::parse(*text);
    }
    catch (const nlohmann::json::parse_error& e)
    {
        throw CConfigDataError(Platform::Format("{0}: not valid JSON: {1}", path, e.what()));
    }
}

// How messages name a record: its id as written, else its place in the list.
std::string RecordLabel(const nlohmann::json& record, size_t index)
{
    // Tolerates records of the wrong shape, since the label is needed to report them. The first
    // record without a text id becomes "#1".
    if (record.is_object())
    {
        const auto id = record.find("id");
        if (id != record.end() && id->is_string())
            return id->get<std::string>();
    }
    return Platform::Format("#{0}", index + 1);
}

// Reads one file into a list of records in file order. The id is handled here for every table;
// readFields takes the remaining fields of the record type.
template <typename TConfig, typename TReadFields>
TRecords<TConfig> ReadTable(const CConfigDataLoader::TextSource& source, const char* path,
                            TReadFields readFields)
{
    const nlohmann::json file = ParseFile(source, path);
    if (!file.is_array())
        throw CConfigDataError(Platform::Format("{0}: must be a list of records", path));
    TRecords<TConfig> records;
    std::set<typename TConfig::IdType> ids;
    for (size_t i = 0; i < file.size(); ++i)
    {
        const std::string label = RecordLabel(file[i], i);
        const CConfigReader reader(file[i], Platform::Format("{0}: record {1}", path, label));
        auto config = std::make_shared<TConfig>();
        reader.Field("id", config->id, EField::Required);
        // Zero is the None value of the id enums, so it cannot name a record.
        if (ToInt(config->id) == 0)
            reader.Fail("\"id\" must not be None");
        // The set covers this table only; the same id may appear in another one, as arenas and
        // worlds do.
        if (!ids.insert(config->id).second)
            reader.Fail(Platform::Format("the id {0} is used twice", EnumName(config->id)));
        readFields(reader, *config);
        // Has to follow all reads of the record, since the reader learns the valid field names
        // from them.
        reader.CheckNoUnknownFields();
        config->name = label;
        records.push_back(std::move(config));
    }
    return records;
}

// Overload resolution picks the ReadFields that belongs to TConfig, so a plain table needs no
// reader of its own here.
template <typename TConfig>
TRecords<TConfig> ReadTable(const CConfigDataLoader::TextSource& source, const char* path)
{
    return ReadTable<TConfig>(
        source, path, [](const CConfigReader& reader, TConfig& config) { ReadFields(reader, config); });
}

// A game system names its scenes by id; they must be records of the scene table.
TRecords<CConfigGameSystem> ReadGameSystems(const CConfigDataLoader::TextSource& source,
                                            const TRecords<CConfigScene>& scenes)
{
    return ReadTable<CConfigGameSystem>(
        source, ConfigFiles::GameSystems,
        [&scenes](const CConfigReader& reader, CConfigGameSystem& config)
        {
            // The file holds ids while the config holds pointers, so the ids go into a local list
            // first and are resolved one by one.
            std::vector<ESceneId> ids;
            reader.Field("scenes", ids, EField::Required);
            for (ESceneId id : ids)
            {
                const CConfigScene* scene = nullptr;
                // Ids are unique within the scene table, so at most one candidate matches and the
                // scan needs no early exit.
                for (const auto& candidate : scenes)
                    if (candidate->Id() == id)
                        scene = candidate.get();
                if (scene == nullptr)
                    reader.Fail(Platform::Format("the scene {0} has no record in {1}", EnumName(id),
                                                 ConfigFiles::Scenes));
                // A plain pointer that does not own the scene; it stays valid only while the
                // scene's record is kept alive.
                config.scenes.push_back(scene);
            }
        });
}

// A feature file is read as a single asset, not as a list of records, so none of the id rules
// apply to it.
template <typename T>
void ReadFeature(const CConfigDataLoader::TextSource& source, const char* path, T& config)
{
    ReadAsset(ParseFile(source, path), path, config);
}

// Adds one list per table, even for an empty one, so a list's position in scriptableObjects
// matches the table order.
template <typename T>
void Append(CConfigData& database, const TRecords<T>& records)
{
    database.scriptableObjects.push_back(
        VelmoEngine::ConfigAssetListWrapper{CConfigData::ConfigList(records.begin(), records.end())});
}
}  // namespace

// Delegates with the asset loader's ReadText as the source, so both constructors lead to the same
// Load.
CConfigDataLoader::CConfigDataLoader(TablesCheck check)
    : CConfigDataLoader(&VelmoEngine::CAssetLoader::ReadText, std::move(check))
{
}

CConfigDataLoader::CConfigDataLoader(TextSource source, TablesCheck check)
    : m_source(std::move(source)), m_check(std::move(check))
{
}

SConfigLoadResult CConfigDataLoader::Load(CConfigData& database, SFeatureConfigs& features) const
{
    // Cleared before any reading, so a failed load cannot leave records of an earlier one behind.
    database.scriptableObjects.clear();
    try
    {
        SLoadedConfigTables tables;
        tables.Scenes = ReadTable<CConfigScene>(m_source, ConfigFiles::Scenes);
        tables.GameSystems = ReadGameSystems(m_source, tables.Scenes);
        tables.Currencies = ReadTable<CConfigCurrency>(m_source, ConfigFiles::Currencies);
        tables.Arenas = ReadTable<CConfigArena>(m_source, ConfigFiles::Arenas);
        tables.Units = ReadTable<CConfigUnit>(m_source, ConfigFiles::Units);
        tables.Statistics = ReadTable<CConfigStatistic>(m_source, ConfigFiles::Statistics);
        tables.ParticleSystems = ReadTable<CConfigParticleSystem>(m_source, ConfigFiles::ParticleSystems);
        tables.UnitTypes = ReadTable<CConfigUnitType>(m_source, ConfigFiles::UnitTypes);
        tables.AudioClips = ReadTable<CConfigAudioClip>(m_source, ConfigFiles::AudioClips);
        tables.Projectiles = ReadTable<CConfigProjectile>(m_source, ConfigFiles::Projectiles);
        tables.ArenaWheels = ReadTable<CConfigArenaWheel>(m_source, ConfigFiles::ArenaWheels);
        tables.Rewards = ReadTable<CConfigReward>(m_source, ConfigFiles::Rewards);
        tables.Bosses = ReadTable<CConfigBoss>(m_source, ConfigFiles::Bosses);
        tables.Levels = ReadTable<CConfigLevel>(m_source, ConfigFiles::Levels);
        tables.Worlds = ReadTable<CConfigWorld>(m_source, ConfigFiles::Worlds);
        tables.Upgrades = ReadTable<CConfigUpgrade>(m_source, ConfigFiles::Upgrades);
        tables.DailyChallenges = ReadTable<CConfigDailyChallenge>(m_source, ConfigFiles::DailyChallenges);
        tables.DailyRewards = ReadTable<CConfigDailyReward>(m_source, ConfigFiles::DailyRewards);

        // Collected in a local object; if the last file fails, the caller's configs have not been
        // touched.
        SFeatureConfigs read;
        ReadFeature(m_source, ConfigFiles::RateUs, read.RateUs);
        ReadFeature(m_source, ConfigFiles::EarnExtraUnits, read.EarnExtraUnits);
        ReadFeature(m_source, ConfigFiles::BonusIncome, read.BonusIncome);
        ReadFeature(m_source, ConfigFiles::AntForFree, read.AntForFree);
        ReadFeature(m_source, ConfigFiles::SupportPack, read.SupportPack);
        ReadFeature(m_source, ConfigFiles::NewLocation, read.NewLocation);
        ReadFeature(m_source, ConfigFiles::LevelProgression, read.LevelProgression);
        ReadFeature(m_source, ConfigFiles::Shop, read.Shop);
        ReadFeature(m_source, ConfigFiles::TreasureHunt, read.TreasureHunt);

        // Runs after all reads, as it compares tables with each other, and before anything is
        // handed over, so a throw here leaves the database empty. Calling an empty std::function
        // would itself throw, hence the test.
        if (m_check)
            m_check(tables, read);

        // From here on the data has passed every check. The order of these calls is the table
        // order of CConfigData's type list.
        Append(database, tables.Scenes);
        Append(database, tables.GameSystems);
        Append(database, tables.Currencies);
        Append(database, tables.Arenas);
        Append(database, tables.Units);
        Append(database, tables.Statistics);
        Append(database, tables.ParticleSystems);
        Append(database, tables.UnitTypes);
        Append(database, tables.AudioClips);
        Append(database, tables.Projectiles);
        Append(database, tables.ArenaWheels);
        Append(database, tables.Rewards);
        Append(database, tables.Bosses);
        Append(database, tables.Levels);
        Append(database, tables.Worlds);
        Append(database, tables.Upgrades);
        Append(database, tables.DailyChallenges);
        Append(database, tables.DailyRewards);
        // Handed over last, once the database has all its lists.
        features = std::move(read);
        return SConfigLoadResult{EConfigLoadResult::Ok, {}};
    }
    catch (const CMissingFileError& e)
    {
        Platform::CLog::Error(e.what());
        return SConfigLoadResult{EConfigLoadResult::MissingFile, e.what()};
    }
    catch (const CConfigDataError& e)
    {
        Platform::CLog::Error(e.what());
        return SConfigLoadResult{EConfigLoadResult::InvalidData, e.what()};
    }
}
}  // namespace Pexora
