/*
 * Loads, repairs, creates and writes the player's record, and pays rewards into the live data.
 * Load falls back step by step: a missing file gives a new player, an unreadable one is parsed
 * again from its raw text, and when that fails too it is copied aside and a new player takes its
 * place. Whatever its source, the record enters the game through Deserialize. Save goes the other
 * way and is refused until Load has run. The reward methods do not call Save, so the caller
 * decides when a reward is written to disk.
 */
#include "game/model/player_data_manager.h"

#include <optional>
#include <vector>

#include "game/model/resources.h"
#include "game/model/time.h"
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
        case ESaveHandlerResult::None:
            break;
    }
    // None and values outside the enumerators end here, so callers always get a printable text.
    return "no result";
}
}  // namespace

// The player data made here is a blank that keeps the accessors usable before Load, which replaces
// it.
CPlayerDataManager::CPlayerDataManager(const CSaveHandler& saveHandler, const CResources& resources)
    : saveHandler(saveHandler),
      resources(resources),
      playerData(std::make_unique<CPlayerData>(resources, hooks))
{
}

EPlayerDataLoadResult CPlayerDataManager::Load()
{
    using Platform::CLog;
    using Platform::Format;
    CPlayerDataSerialized record;
    const ESaveHandlerResult result = saveHandler.Load(SaveFileName, record);
    // The record is read into fresh data, so nothing of an earlier session mixes with it.
    // References into the previous CPlayerData must not be kept across Load.
    playerData = std::make_unique<CPlayerData>(resources, hooks);

    EPlayerDataLoadResult outcome = EPlayerDataLoadResult::Loaded;
    if (result == ESaveHandlerResult::FileDoesNotExist)
    {
        // Nothing is written here: the save file first appears with the next successful Save.
        record = GenerateNewPlayer();
        outcome = EPlayerDataLoadResult::NewPlayer;
    }
    else if (result != ESaveHandlerResult::NoProblemDetected)
    {
        // Recovery comes before the file is given up, since the raw text may still parse where the
        // typed load refused it.
        if (std::optional<CPlayerDataSerialized> recovered = RecoverRecord())
        {
            record = std::move(*recovered);
            outcome = EPlayerDataLoadResult::Repaired;
            CLog::Info(Format("Save file {0} could not be read as it is ({1}); it was repaired", SaveFileName,
                              ResultText(result)));
        }
        else
        {
            // The copy is made before the new player exists, because the next Save writes to the
            // same file name and would replace the damaged data.
            KeepDamagedSave();
            record = GenerateNewPlayer();
            outcome = EPlayerDataLoadResult::Replaced;
        }
    }

    playerData->Deserialize(record);
    loaded = true;
    // The hooks run after Deserialize, as id and seed come from the loaded record; earlier they
    // would report those of the blank data.
    SPlayerDataHooks::Call(hooks.SetCrashReportUserId, Profile().Id());
    SPlayerDataHooks::Call(hooks.SetAnalyticsUserId, Profile().Id());
    SPlayerDataHooks::Call(hooks.SetAnalyticsSeed, Profile().Seed());
    return outcome;
}

// Reads the file as plain text and fills a record from it. An empty answer at any of the three
// steps, reading, parsing or validating, sends Load on to a new player.
std::optional<CPlayerDataSerialized> CPlayerDataManager::RecoverRecord() const
{
    std::string rawJson;
    if (saveHandler.Load(SaveFileName, rawJson) != ESaveHandlerResult::NoProblemDetected)
        return std::nullopt;
    CPlayerDataSerialized record;
    std::string error;
    if (!Platform::CJson::Fill(rawJson, record, error))
    {
        // The parser's message quotes the text, which holds the player's data; it stays out of the log.
        Platform::CLog::Warning(
            Platform::Format("Save file {0} holds no readable player record", SaveFileName));
        return std::nullopt;
    }
    // Text that parses can still hold a record that is of no use, so parsing alone does not count
    // as recovery.
    if (!ValidateSave(record))
        return std::nullopt;
    return record;
}

// Copies the bytes unparsed under the save name plus DamagedSuffix and leaves the original in
// place. The name is fixed, so a later damaged save replaces the copy kept before. A failure is
// only logged, and Load goes on.
void CPlayerDataManager::KeepDamagedSave() const
{
    using Platform::CLog;
    using Platform::CStorage;
    using Platform::Format;
    const std::filesystem::path damaged = CSaveHandler::GetFilePath(SaveFileName);
    const std::filesystem::path keptAside =
        CSaveHandler::GetFilePath(std::string(SaveFileName) + DamagedSuffix);
    const std::optional<std::vector<std::uint8_t>> bytes =
        CStorage::Exists(damaged) ? CStorage::ReadAll(damaged) : std::nullopt;
    if (!bytes || !CStorage::WriteAtomic(keptAside, *bytes))
    {
        CLog::Error(Format("Save file {0} cannot be used and could not be kept aside; a new player starts",
                           SaveFileName));
        return;
    }
    CLog::Warning(Format("Save file {0} cannot be used; it is kept as {1} and a new player starts",
                         SaveFileName, keptAside.filename().string()));
}

ESaveHandlerResult CPlayerDataManager::Save()
{
    using Platform::CLog;
    using Platform::Format;
    // Before Load the data in memory is a blank, and writing it would overwrite the player's real
    // progress.
    if (!loaded)
    {
        CLog::Error(
            Format("The player data is saved before it was loaded; {0} is left as it is", SaveFileName));
        return ESaveHandlerResult::UnknownProblem;
    }
    // The time must be set before Serialize, or the file would carry that of the save before.
    Profile().RefreshSaveTime(CTime::GetTime());
    const ESaveHandlerResult result = saveHandler.Save(playerData->Serialize(), SaveFileName);
    if (result != ESaveHandlerResult::NoProblemDetected)
        CLog::Error(
            Format("Saving the player data to {0} failed: {1}; the game goes on with the data in memory",
                   SaveFileName, ResultText(result)));
    return result;
}

// Save is not called here, so a caller that wants the last changes on disk saves first.
void CPlayerDataManager::Dispose()
{
    playerData->Dispose();
}

CPlayerDataSerialized CPlayerDataManager::GenerateNewPlayer() const
{
    // A temporary CPlayerData receives the starting purse and is turned into a record, so a new
    // player takes the same way through Deserialize as a stored one.
    CPlayerData fresh(resources, hooks);
    fresh.Currency().AddCurrency(ECurrency::SoftCurrency, kNewPlayerSoftCurrency);
    fresh.Currency().AddCurrency(ECurrency::HardCurrency, kNewPlayerHardCurrency);
    return fresh.Serialize();
}

std::string CPlayerDataManager::GeneratePlayerId()
{
    // A length beyond the end of the text is cut by substr, so the id can be shorter than
    // kPlayerIdLength but this never throws.
    return Platform::NewGuid().substr(0, kPlayerIdLength);
}

void CPlayerDataManager::ClaimReward(EReward reward, const Platform::CTransform* particleSource)
{
    if (const CConfigReward* config = GetConfigReward(reward))
        for (const SCurrencySerialized& currency : config->Currencies())
            Currency().AddCurrency(SCurrency{currency.Id, currency.Value}, particleSource);
    Store().AddReward(reward);
}

// Pays one kind of reward: coins win over crystals, and a unit is given only when neither flag is
// set.
void CPlayerDataManager::AddReward(const SVariableReward& reward, const Platform::CTransform* particlesSource,
                                   bool isDoubleReward)
{
    const int multiplier = isDoubleReward ? 2 : 1;
    if (reward.UseCoins)
    {
        // The hook's result is used directly below, so an unset hook has to be caught first; the
        // player then gets nothing from this reward.
        if (!hooks.ComputeLevelReward)
        {
            Platform::CLog::Error("A coin reward needs the level reward, which nothing computes yet");
            return;
        }
        const int levelReward = hooks.ComputeLevelReward(1.0f).Value;
        // With a level reward of 50, a CoinsMultiplier of 3 and a double reward this pays 2 * (50
        // * 3) = 300.
        Currency().AddCurrency(ECurrency::SoftCurrency, multiplier * (levelReward * reward.CoinsMultiplier),
                               particlesSource);
        return;
    }
    if (reward.UseCrystals)
    {
        Currency().AddCurrency(ECurrency::HardCurrency, multiplier * reward.CrystalsValue, particlesSource);
        return;
    }
    // The adjusted unit, not the one named in the reward, is checked and given; one without a
    // config record is dropped silently.
    const EUnit unit = Units().AdjustUnit(reward.Unit);
    if (GetConfigUnit(unit) == nullptr)
        return;
    // Each unit finds its own place: with a single free cell the first goes to the arena and the
    // second to the saved units.
    for (int i = 0; i < multiplier; ++i)
        SpawnUnit(unit);
}

void CPlayerDataManager::SpawnUnit(EUnit unit)
{
    // Without a running arena with a free cell the unit waits in the saved units for the next round.
    if (hooks.TrySpawnUnitInArena && hooks.TrySpawnUnitInArena(unit))
        return;
    Units().AddUnit(unit);
}

const CConfigReward* CPlayerDataManager::GetConfigReward(EReward reward) const
{
    return resources.Rewards().GetConfig(reward);
}

const CConfigUnit* CPlayerDataManager::GetConfigUnit(EUnit unit) const
{
    return resources.Units().GetConfig(unit);
}
}  // namespace Pexora
