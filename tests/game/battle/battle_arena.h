#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <span>

#include "game/battle/arena/arena.h"
#include "game/battle/arena/arena_services.h"
#include "game/battle/board/arena_grid.h"
#include "game/battle/board/arena_nav_mesh.h"
#include "game/battle/effects/particle_system_manager.h"
#include "game/battle/projectiles/projectile_manager.h"
#include "game/battle/units/unit_base.h"
#include "game/battle/units/unit_manager.h"
#include "game/model/config/resources.h"
#include "game/model/economy/economy_controller.h"
#include "game/model/player_data/player_data_manager.h"
#include "game/model/player_data/save_handler_pexora.h"
#include "platform/object/world.h"

// The battle arena without a test framework, shared by the battle tests and the benchmarks.
namespace Pexora
{
class CCameraController;
}

namespace PexoraTest
{
// The shipped designer data, loaded once for the binary; the tables need no world. A failed load is
// logged and answered by BattleResourcesLoaded.
const Pexora::CResources& BattleResources();
bool BattleResourcesLoaded();

// The game-wide controllers of the arena: the shipped tables, a fresh player (never loaded, so nothing
// reaches a save file), its economy, and counters of what was played and shaken. Recording allocates
// nothing, so allocation tests can run through it.
class CFakeArenaServices final : public Pexora::IArenaServices
{
public:
    static constexpr size_t kSoundSlots = 64;

    CFakeArenaServices();

    const Pexora::CResources& Resources() const override { return BattleResources(); }
    Pexora::CPlayerDataManager& PlayerData() override { return playerData; }
    const Pexora::CEconomyController& Economy() const override { return economy; }
    void PlaySound(Pexora::EAudio sound) override { ++sounds[Slot(sound)]; }
    uint32_t PlayLoop(Pexora::EAudio sound) override;
    void FadeOutLoop(uint32_t loop, float seconds) override;
    void AddCameraNoise(float intensity) override;

    int SoundCount(Pexora::EAudio sound) const { return sounds[Slot(sound)]; }
    int LoopsStarted() const { return loopsStarted; }
    // The loops started and not faded out yet.
    int LoopsPlaying() const { return loopsStarted - loopsFaded; }
    float LastFadeSeconds() const { return lastFadeSeconds; }
    int Shakes() const { return shakes; }
    float LastShake() const { return lastShake; }

private:
    static size_t Slot(Pexora::EAudio sound) { return static_cast<size_t>(sound) % kSoundSlots; }

    Pexora::CSaveHandlerPexora saveHandler;
    Pexora::CPlayerDataManager playerData;
    Pexora::CEconomyController economy;
    std::array<int, kSoundSlots> sounds{};
    int loopsStarted = 0;
    int loopsFaded = 0;
    float lastFadeSeconds = 0.0f;
    int shakes = 0;
    float lastShake = 0.0f;
};

// A world with a battle arena: the navigation surface, the board, the unit,
// effect and projectile managers, set up as the arena game system does.
class CBattleArena
{
public:
    static constexpr double kFrameSeconds = 1.0 / 60.0;

    static constexpr int kBoardWidth = 3;
    static constexpr int kBoardHeight = 6;

    // Seeds the shared random generator and builds the arena around a board of that many columns and
    // rows (each team holds half the rows); false when it could not be built.
    bool Build(uint32_t seed, int boardWidth = kBoardWidth, int boardHeight = kBoardHeight);

    void Steps(int frames);
    // Steps until the frame count is the given one.
    void StepToFrame(uint64_t frame);
    uint64_t Frame() const { return world.Clock().FrameCount(); }

    Pexora::CUnitBase* Spawn(Pexora::EUnit kind, Pexora::ETeam team);
    // A unit of the kind on the given cell, saved there.
    Pexora::CUnitBase* SpawnAt(Pexora::EUnit kind, Pexora::ETeam team, Pexora::Vector2Int cell);

    // Both line-ups on the board, then the battle started by the level controller, as Fight does:
    // the every-tenth-frame check of the battle runs too. False when a unit could not be spawned.
    bool StartBattle(std::span<const Pexora::EUnit> players, std::span<const Pexora::EUnit> enemies);
    // Every unit and projectile back into its pool and the board emptied, as the end of a round does.
    void EndBattle();

    Pexora::CUnitManager& Units() const { return arena->UnitManager(); }
    Pexora::CArenaGrid& Grid() const { return arena->Grid(); }
    Pexora::CProjectileManager& Projectiles() const { return arena->ProjectileManager(); }
    Pexora::CParticleSystemManager& Effects() const { return arena->ParticleManager(); }
    Pexora::CArenaNavMesh& NavMesh() const { return arena->NavMesh(); }
    Pexora::CPlayerDataUnits& SavedUnits() { return services.PlayerData().Units(); }

    Platform::CWorld world;
    CFakeArenaServices services;
    Pexora::CArena* arena = nullptr;
    // Set before Build: the camera and the interface over the units that the arena's context carries.
    Pexora::CCameraController* camera = nullptr;
    std::function<void(Platform::CObject& arena)> buildOverlays;

private:
    bool SpawnLineUps(std::span<const Pexora::EUnit> players, std::span<const Pexora::EUnit> enemies);
};
}  // namespace PexoraTest
