/*
 * Loads, repairs, replaces and saves the player's record, and pays out rewards into the sections.
 * Load has to succeed before Save will write, because until then the memory does not hold the
 * player's real progress. On the way in, the stored text becomes a record, the record passes the
 * range step, and just then do the sections take it over. Currency rewards go to the currency
 * section, while unit rewards try the running arena first and fall back to the saved units.
 */
#include "game/model/player_data/player_data_manager.h"

#include <chrono>
#include <cstdio>
#include <optional>
#include <vector>

#include "game/model/config/resources.h"
#include "game/model/player_data/player_record_ranges.h"
#include "game/model/systems/time.h"
#include "platform/core/format.h"
#include "platform/core/guid.h"
#include "platform/core/log.h"
#include "platform/files/storage.h"
#include "platform/json/json.h"

namespace Pexora
{
namespace
{
using VelmoEngine::CSaveHandler;
using VelmoEngine::ESaveHandlerResult;

// Supplies the wording for the failure line in Save. The switch has no default, so a compiler that
// checks enum switches can point out a result added later.
const char* ResultText(ESaveHandlerResult result)
{
    switch (result)
    {
        case ESaveHandlerResult::NoProblemDetected:
            return "no problem";
        case ESaveHandlerResult::FileDoesNotExist:
            return "the file does not exist";
        case ESaveHandlerResult::FileCorrupted:
            return "the file is damaged or of another format";
        case ESaveHandlerResult::NotEnoughSpace:
            return "not enough space";
        case ESaveHandlerResult::UnknownProblem:
            return "an unknown problem";
        case ESaveHandlerResult::FileUnreadable:
            return "the file cannot be read";
        case ESaveHandlerResult::None:
            break;
    }
    return "no result";
}

// "20240101-000000": sorts by time and is safe in a file name.
std::string UtcStamp(std::chrono::sys_seconds time)
{
    // Splits the time into its day and the seconds since midnight: 3661 seconds leave the clock at
    // 01:01:01, and the text ends in "-010101".
    const auto day = std::chrono::floor<std::chrono::days>(time);
    const std::chrono::year_month_day date(day);
    const std::chrono::hh_mm_ss clock(time - day);
    // With a four-digit year the text takes 16 bytes: eight digits, a dash, six digits and the
    // closing zero.
    char text[32];
    std::snprintf(text, sizeof(text), "%04d%02u%02u-%02d%02d%02d", static_cast<int>(date.year()),
                  static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()),
                  static_cast<int>(clock.hours().count()), static_cast<int>(clock.minutes().count()),
                  static_cast<int>(clock.seconds().count()));
    return text;
}
}  // namespace

// The player data keeps a reference to hooks, so a hook set after this point still reaches the
// sections.
CPlayerDataManager::CPlayerDataManager(const CSaveHandler& saveHandler, const CResources& resources)
    : saveHandler(saveHandler),
      resources(resources),
      playerData(std::make_unique<CPlayerData>(resources, hooks))
{
}

// Gives NewPlayer when there is no file, Loaded for a record of the current format version,
// Repaired for one of another version that could still be read, Replaced when a damaged file gave
// way to a new player, and Refused when the file must stay untouched.
EPlayerDataLoadResult CPlayerDataManager::Load()
{
    using Platform::CLog;
    using Platform::CStorage;
    using Platform::Format;
    // Begins with fresh data and a cleared flag, so an early return leaves Save locked. References
    // into the previous player data end here.
    playerData = std::make_unique<CPlayerData>(resources, hooks);
    loaded = false;
    refusalReason.clear();
    const std::filesystem::path file = CSaveHandler::GetFilePath(SaveFileName);
    // Without the password no save can be read or written: that is the setting's fault, not the file's.
    if (CSaveHandler::GetPassword().empty())
        return Refuse(
            Format("the save password setting is missing or invalid; {0} is left as it is", file.string()));
    if (const std::size_t removed = CStorage::RemoveTemporaryFiles(file); removed > 0)
        CLog::Info(Format("Removed {0} temporary file(s) that an interrupted save of {1} left", removed,
                          SaveFileName));

    std::string rawJson;
    std::int32_t version = 0;
    const ESaveHandlerResult result = saveHandler.LoadWithVersion(SaveFileName, rawJson, version);
    // An unreadable file may still hold good progress, so it is not treated as damaged; setting it
    // aside would start the player from nothing.
    if (result == ESaveHandlerResult::FileUnreadable)
        return Refuse(
            Format("the save file {0} exists but cannot be read; it is left as it is", file.string()));

    CPlayerDataSerialized record;
    EPlayerDataLoadResult outcome = EPlayerDataLoadResult::NewPlayer;
    std::optional<CPlayerDataSerialized> read;
    if (result == ESaveHandlerResult::NoProblemDetected)
        read = ReadRecord(rawJson, version);
    if (read)
    {
        record = std::move(*read);
        outcome = version == saveHandler.GetVersion() ? EPlayerDataLoadResult::Loaded
                                                      : EPlayerDataLoadResult::Repaired;
    }
    else
    {
        // Besides a damaged file, this catches one that was opened without a problem but held no
        // usable record. Either has to be moved away before the next Save writes to the same name.
        if (result != ESaveHandlerResult::FileDoesNotExist)
        {
            KeepDamagedSave();
            outcome = EPlayerDataLoadResult::Replaced;
        }
        record = GenerateNewPlayer();
    }
    // Runs for a new player's record too, and before Deserialize, since sections such as the
    // currencies take stored values unchecked.
    const std::vector<EUnit> misplaced =
        CPlayerRecordRanges::Apply(record, resources, CTime::GetTime(), CTime::GetDay());

    // Must come before the loop below: it replaces the units section, so units added earlier would
    // be lost.
    playerData->Deserialize(record);
    for (const EUnit unit : misplaced)
        Units().AddUnit(unit);
    // Set once the data is complete; from here on Save may overwrite the file.
    loaded = true;
    // The id and seed come from the profile just loaded, so these calls have to follow
    // Deserialize. A refused load makes none of them.
    VelmoEngine::CallHook(hooks.SetCrashReportUserId, Profile().Id());
    VelmoEngine::CallHook(hooks.SetAnalyticsUserId, Profile().Id());
    VelmoEngine::CallHook(hooks.SetAnalyticsSeed, Profile().Seed());
    return outcome;
}

EPlayerDataLoadResult CPlayerDataManager::Refuse(std::string reason)
{
    // Logged before the move below, which leaves reason with unspecified contents.
    Platform::CLog::Error(Platform::Format("The player data cannot be loaded: {0}", reason));
    refusalReason = std::move(reason);
    return EPlayerDataLoadResult::Refused;
}

std::optional<CPlayerDataSerialized> CPlayerDataManager::ReadRecord(const std::string& rawJson,
                                                                    std::int32_t version) const
{
    using Platform::CLog;
    using Platform::Format;
    // The direct read is tried for the current version alone. Another version, or a direct read
    // that fails, goes on to RecoverRecord.
    if (version == saveHandler.GetVersion())
    {
        std::string error;
        if (std::optional<CPlayerDataSerialized> record =
                Platform::CJson::Read<CPlayerDataSerialized>(rawJson, error))
            return record;
    }
    std::optional<CPlayerDataSerialized> recovered = RecoverRecord(rawJson);
    if (recovered)
        CLog::Info(Format("Save file {0} could not be read as it is (format version {1}); it was repaired",
                          SaveFileName, version));
    return recovered;
}

std::optional<CPlayerDataSerialized> CPlayerDataManager::RecoverRecord(const std::string& rawJson) const
{
    CPlayerDataSerialized record;
    std::string error;
    if (!Platform::CJson::Fill(rawJson, record, error))
    {
        // The parser's message quotes the text, which holds the player's data; it stays out of the log.
        Platform::CLog::Warning(
            Platform::Format("Save file {0} holds no readable player record", SaveFileName));
        return std::nullopt;
    }
    // Text that parses is not enough: a record that fails ValidateSave gives no result either, and
    // Load then handles the file as damaged.
    if (!ValidateSave(record))
        return std::nullopt;
    return record;
}

void CPlayerDataManager::KeepDamagedSave() const
{
    using Platform::CLog;
    using Platform::CStorage;
    using Platform::Format;
    const std::filesystem::path damaged = CSaveHandler::GetFilePath(SaveFileName);
    // Every damaged file gets a name of its own, so an earlier one is never overwritten.
    const std::string stamped =
        Format("{0}{1}-{2}", SaveFileName, DamagedSuffix, UtcStamp(CTime::GetTimeUtc()));
    std::filesystem::path keptAside = CSaveHandler::GetFilePath(stamped);
    // Two damaged files in the same second share a stamp; the second gets "-2" appended, the next
    // "-3", until a name is free.
    for (int copy = 2; CStorage::Exists(keptAside); ++copy)
        keptAside = CSaveHandler::GetFilePath(Format("{0}-{1}", stamped, copy));
    // A rename moves even a huge file without reading it.
    if (!CStorage::Rename(damaged, keptAside))
    {
        CLog::Error(Format("Save file {0} is damaged and could not be kept aside; a new player starts",
                           SaveFileName));
        return;
    }
    CLog::Warning(Format("Save file {0} is damaged; it is kept as {1} and a new player starts", SaveFileName,
                         keptAside.filename().string()));
}

ESaveHandlerResult CPlayerDataManager::Save()
{
    using Platform::CLog;
    using Platform::Format;
    // Before a successful load the memory holds just a new player's values, and writing them would
    // wipe out the stored progress.
    if (!loaded)
    {
        CLog::Error(
            Format("The player data is saved before it was loaded; {0} is left as it is", SaveFileName));
        return ESaveHandlerResult::UnknownProblem;
    }
    // Comes before Serialize, so that the written record carries the time of this save.
    Profile().RefreshSaveTime(CTime::GetTime());
    const ESaveHandlerResult result = saveHandler.Save(playerData->Serialize(), SaveFileName);
    if (result != ESaveHandlerResult::NoProblemDetected)
        CLog::Error(
            Format("Saving the player data to {0} failed: {1}; the game goes on with the data in memory",
                   SaveFileName, ResultText(result)));
    return result;
}

void CPlayerDataManager::Dispose()
{
    // Just the listeners go; the player data object stays and can still be read.
    playerData->Dispose();
}

CPlayerDataSerialized CPlayerDataManager::GenerateNewPlayer() const
{
    // A temporary container fills the record through the same section code as the game uses. No
    // particle source is passed, so the starting amounts play no coin sound.
    CPlayerData fresh(resources, hooks);
    fresh.Currency().AddCurrency(ECurrency::SoftCurrency, kNewPlayerSoftCurrency);
    fresh.Currency().AddCurrency(ECurrency::HardCurrency, kNewPlayerHardCurrency);
    return fresh.Serialize();
}

std::string CPlayerDataManager::GeneratePlayerId()
{
    // Takes the leading characters of the GUID, or all of it if kPlayerIdLength is larger.
    return Platform::NewGuid().substr(0, kPlayerIdLength);
}

void CPlayerDataManager::ClaimReward(EReward reward, const Platform::CTransform* particleSource)
{
    // A reward without a config pays no currency, yet it is still entered in the store section.
    // That entry comes last, so the totals are already paid when AddReward runs.
    if (const CConfigReward* config = GetConfigReward(reward))
        for (const SCurrencySerialized& currency : config->Currencies())
            Currency().AddCurrency(SCurrency{currency.Id, currency.Value}, particleSource);
    Store().AddReward(reward);
}

void CPlayerDataManager::AddReward(const SVariableReward& reward, const Platform::CTransform* particlesSource,
                                   bool isDoubleReward)
{
    const int multiplier = isDoubleReward ? 2 : 1;
    // The first kind that applies wins: coins before crystals, crystals before a unit.
    if (reward.UseCoins)
    {
        // Tested by hand because the result is needed and calling an empty std::function throws.
        if (!hooks.ComputeLevelReward)
        {
            Platform::CLog::Error("A coin reward needs the level reward, which nothing computes yet");
            return;
        }
        const int levelReward = hooks.ComputeLevelReward(1.0f).Value;
        // With a level reward of 50 and a coins multiplier of 3, a double reward pays 2 * (50 * 3)
        // = 300.
        Currency().AddCurrency(ECurrency::SoftCurrency, multiplier * (levelReward * reward.CoinsMultiplier),
                               particlesSource);
        return;
    }
    if (reward.UseCrystals)
    {
        Currency().AddCurrency(ECurrency::HardCurrency, multiplier * reward.CrystalsValue, particlesSource);
        return;
    }
    // Adjusted first, so that the config check and the spawning both work on the unit really
    // granted. Without a config for it, nothing is granted.
    const EUnit unit = Units().AdjustUnit(reward.Unit);
    if (GetConfigUnit(unit) == nullptr)
        return;
    // A double reward places its two units one by one; with a single free cell, the first can
    // stand in the arena while the second goes to the saved units.
    for (int i = 0; i < multiplier; ++i)
        SpawnUnit(unit);
}

void CPlayerDataManager::SpawnUnit(EUnit unit)
{
    // Without a running arena with a free cell the unit waits in the saved units for the next round.
    if (VelmoEngine::CallHookOr(false, hooks.TrySpawnUnitInArena, unit))
        return;
    Units().AddUnit(unit);
}

const CConfigReward* CPlayerDataManager::GetConfigReward(EReward reward) const
{
    // Can be null, which ClaimReward tests before it reads the currencies.
    return resources.Rewards().GetConfig(reward);
}

const CConfigUnit* CPlayerDataManager::GetConfigUnit(EUnit unit) const
{
    return resources.Units().GetConfig(unit);
}
}  // namespace Pexora
