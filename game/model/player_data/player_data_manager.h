#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "engine/foundation/save/save_handler.h"
#include "game/model/config/config_ids.h"
#include "game/model/config/variable_reward.h"
#include "game/model/player_data/player_data.h"
#include "game/model/player_data/player_data_hooks.h"
#include "game/model/player_data/player_data_serialized.h"

namespace Platform
{
class CTransform;
}

namespace Pexora
{
class CConfigReward;
class CConfigUnit;
class CResources;

#define PEXORA_EPLAYERDATALOADRESULT(X) \
    X(None, 0) X(Loaded, 1) X(NewPlayer, 2) X(Repaired, 3) X(Replaced, 4) X(Refused, 5)
// How Load came by the player data: the save as it was, a new player for a first start, a save of
// another format made usable, or a new player because the save was damaged (the file is kept aside as
// SaveFileName + DamagedSuffix + "-" + the UTC date and time). Refused: the save is there but cannot be
// read, or the save password setting is broken; nothing was touched, nothing may be saved, and the game
// must not start (RefusalReason says why).
PEXORA_ENUM(EPlayerDataLoadResult, int32_t, PEXORA_EPLAYERDATALOADRESULT)

// Loads, repairs and saves the player data and grants the rewards that several screens share.
// Main thread only.
class CPlayerDataManager
{
public:
    static constexpr const char* SaveFileName = "PlayerData.bin";
    static constexpr const char* DamagedSuffix = ".corrupt";
    static constexpr int kNewPlayerSoftCurrency = 50;
    static constexpr int kNewPlayerHardCurrency = 5;
    static constexpr std::size_t kPlayerIdLength = 12;

    // Both must outlive the manager.
    CPlayerDataManager(const VelmoEngine::CSaveHandler& saveHandler, const CResources& resources);

    // Set by the game controller as the parts they call come up; read on every call.
    SPlayerDataHooks& Hooks() { return hooks; }

    // Reads the save file (or starts a new player); called once at start. A damaged save is kept aside
    // before a new player replaces it.
    EPlayerDataLoadResult Load();
    // Why the last Load refused the save; empty otherwise.
    const std::string& RefusalReason() const { return refusalReason; }
    // Writes the player data; a failure is logged and the data in memory stays as it is. Cheap enough
    // to call after every battle as well as on pause and quit.
    VelmoEngine::ESaveHandlerResult Save();
    void Dispose();

    CPlayerDataSerialized GenerateNewPlayer() const;
    static std::string GeneratePlayerId();
    // Repairs a record of an older format in place; false when it cannot be used.
    bool ValidateSave(CPlayerDataSerialized& record) const;

    // Adds the reward record's currencies and counts the claim once.
    void ClaimReward(EReward reward, const Platform::CTransform* particleSource = nullptr);
    // Coins (a multiple of the level reward), crystals or a unit, twice when doubled.
    void AddReward(const SVariableReward& reward, const Platform::CTransform* particlesSource,
                   bool isDoubleReward);

    const CConfigReward* GetConfigReward(EReward reward) const;
    const CConfigUnit* GetConfigUnit(EUnit unit) const;

    CPlayerData& PlayerData() { return *playerData; }
    CPlayerDataProfile& Profile() { return playerData->Profile(); }
    CPlayerDataCurrency& Currency() { return playerData->Currency(); }
    CPlayerDataUnits& Units() { return playerData->Units(); }
    CPlayerDataStore& Store() { return playerData->Store(); }
    CPlayerDataSettings& Settings() { return playerData->Settings(); }
    CPlayerDataAds& Ads() { return playerData->Ads(); }
    CPlayerDataProgress& Progress() { return playerData->Progress(); }
    CPlayerDataOther& Other() { return playerData->Other(); }
    CPlayerDataUpgrades& Upgrades() { return playerData->Upgrades(); }
    CPlayerDataChallenges& Challenges() { return playerData->Challenges(); }
    const CPlayerDataProfile& Profile() const { return playerData->Profile(); }
    const CPlayerDataCurrency& Currency() const { return playerData->Currency(); }
    const CPlayerDataUnits& Units() const { return playerData->Units(); }
    const CPlayerDataStore& Store() const { return playerData->Store(); }
    const CPlayerDataSettings& Settings() const { return playerData->Settings(); }
    const CPlayerDataAds& Ads() const { return playerData->Ads(); }
    const CPlayerDataProgress& Progress() const { return playerData->Progress(); }
    const CPlayerDataOther& Other() const { return playerData->Other(); }
    const CPlayerDataUpgrades& Upgrades() const { return playerData->Upgrades(); }
    const CPlayerDataChallenges& Challenges() const { return playerData->Challenges(); }

private:
    EPlayerDataLoadResult Refuse(std::string reason);
    // The record of the file's text: as it is when of this format, else repaired; none when unusable.
    std::optional<CPlayerDataSerialized> ReadRecord(const std::string& rawJson, std::int32_t version) const;
    // The record read leniently and repaired as an old one, or none.
    std::optional<CPlayerDataSerialized> RecoverRecord(const std::string& rawJson) const;
    void KeepDamagedSave() const;
    void SpawnUnit(EUnit unit);

    const VelmoEngine::CSaveHandler& saveHandler;
    const CResources& resources;
    SPlayerDataHooks hooks;
    std::unique_ptr<CPlayerData> playerData;
    // Until Load ran, the data in memory is a stand-in that must not overwrite the save.
    bool loaded = false;
    std::string refusalReason;
};
}  // namespace Pexora
