#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <string>

#include <gtest/gtest.h>

#include "game/battle/arena.h"
#include "game/battle/arena_grid.h"
#include "game/battle/arena_nav_mesh.h"
#include "game/battle/arena_services.h"
#include "game/battle/particle_system_manager.h"
#include "game/battle/projectile_manager.h"
#include "game/battle/unit_base.h"
#include "game/battle/unit_manager.h"
#include "game/model/economy_controller.h"
#include "game/model/player_data_manager.h"
#include "game/model/resources.h"
#include "game/model/save_handler_pexora.h"
#include "platform/object/world.h"

namespace PexoraTest
{
// The shipped designer data, loaded once for the binary; the tables need no world.
const Pexora::CResources& BattleResources();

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

// A world with a battle arena of the default 3 × 6 board: the navigation surface, the board, the unit,
// effect and projectile managers, set up as the arena game system does.
class CBattleTest : public ::testing::Test
{
protected:
    static constexpr double kFrameSeconds = 1.0 / 60.0;
    static constexpr uint32_t kSeed = 20240101u;

    void SetUp() override;

    void Steps(int frames);
    // Steps until the frame count is the given one.
    void StepToFrame(uint64_t frame);
    uint64_t Frame() const { return world.Clock().FrameCount(); }

    Pexora::CUnitBase* Spawn(Pexora::EUnit kind, Pexora::ETeam team);
    // A unit of the kind on the given cell, saved there.
    Pexora::CUnitBase* SpawnAt(Pexora::EUnit kind, Pexora::ETeam team, Pexora::Vector2Int cell);

    // A copy of a shipped unit config to edit; its statistics still come from the shipped kind.
    Pexora::CConfigUnit& CustomConfig(Pexora::EUnit kind);
    // A unit of that config outside the unit manager's lists, started for battle at the position: the
    // manager neither steps it nor finds it as a target.
    Pexora::CUnitBase* MakeLoneUnit(const Pexora::CConfigUnit& config, Pexora::ETeam team,
                                    const glm::vec3& position);
    // A lone unit that stands idle for the whole test, made from the template at `prefab` when one is
    // given, else from its kind's.
    Pexora::CUnitBase* MakeDummy(Pexora::EUnit kind, Pexora::ETeam team, const glm::vec3& position,
                                 const std::string& prefab = {});

    Pexora::CUnitManager& Units() const { return arena->UnitManager(); }
    Pexora::CArenaGrid& Grid() const { return arena->Grid(); }
    Pexora::CProjectileManager& Projectiles() const { return arena->ProjectileManager(); }
    Pexora::CParticleSystemManager& Effects() const { return arena->ParticleManager(); }
    Pexora::CPlayerDataUnits& SavedUnits() { return services.PlayerData().Units(); }

    Platform::CWorld world;
    CFakeArenaServices services;
    Pexora::CArena* arena = nullptr;
    std::deque<Pexora::CConfigUnit> customConfigs;
    int loneUnits = 0;
};
}  // namespace PexoraTest
