#pragma once

#include <functional>
#include <vector>

#include "game/root/autoplay/autoplay_battle.h"
#include "game/root/autoplay/autoplay_drawer.h"
#include "game/root/autoplay/autoplay_finger.h"
#include "game/root/autoplay/autoplay_offers.h"
#include "game/root/autoplay/autoplay_popups.h"
#include "game/root/autoplay/autoplay_round.h"
#include "game/root/autoplay/autoplay_screen.h"
#include "game/root/autoplay/autoplay_treasure_hunt.h"
#include "game/root/autoplay/autoplay_upgrades.h"
#include "game/root/autoplay/autoplay_world_map.h"

namespace Platform
{
class CScriptedInputSource;
}

namespace Pexora
{
class CArena;
class CGameController;

// A scripted player for tests and benchmarks that plays as a person would: it looks at the screen and
// presses buttons, found by their layout names, and drags units, all through the input source the
// mouse uses. While the tutorial highlights something it presses that (or drags onto it); otherwise it
// plays its rounds in the arena, takes the wheel's free reward (else closes it), closes the
// unlocked-unit popup, takes what the other popups and the board's offers give and closes them, and
// on the world map visits the daily challenges, the shop, the upgrades (buying one) and the treasure
// hunt (claiming its carts) before pressing Play. Ads it asks for are watched to their end at once.
// Call Update once after every frame.
class CAutoplay
{
public:
    // Game time without a battle starting or ending after which the player counts as stuck. [Units: s]
    static constexpr double kStuckSeconds = 60.0;
    // A running battle is the game's work, not the player's, so it may take longer; one that goes on
    // past this has stopped ending. [Units: s]
    static constexpr double kStuckBattleSeconds = 600.0;
    // A press on the wheel that did not close it is made again after this. [Units: s]
    static constexpr double kWheelRepressSeconds = 1.0;

    // Both must outlive the player; the input source is the one the game's input reads.
    CAutoplay(CGameController& game, Platform::CScriptedInputSource& input);
    ~CAutoplay();
    CAutoplay(const CAutoplay&) = delete;
    CAutoplay& operator=(const CAutoplay&) = delete;

    void Update();
    // No battle started or ended for kStuckSeconds of unscaled game time (kStuckBattleSeconds while one
    // runs): the game stopped offering the player a next step.
    bool IsStuck() const;

    const std::vector<SAutoplayBattle>& Battles() const { return battles; }
    // Called with every finished battle, once its wheel has closed.
    std::function<void(const SAutoplayBattle&)> OnBattleReported;

private:
    void Play();
    // Presses what the tutorial points at; false when it points at nothing.
    bool FollowTutorial();
    void PlayArena();
    // Takes the wheel's reward; false when no wheel is open.
    bool PlayWheel();
    void ReportBattle();
    // Listens to the arena once the arena's system has made it.
    void WatchArena();
    void OnBattleChanged(bool active);
    double Now() const;
    int Coins() const;

    CGameController& game;
    CAutoplayScreen screen;
    CAutoplayFinger finger;
    CAutoplayDrawer drawer;
    CAutoplayRound round;
    CAutoplayWorldMap worldMap;
    CAutoplayUpgrades upgrades;
    CAutoplayTreasureHunt treasureHunt;
    CAutoplayPopups popups;
    CAutoplayOffers offers;
    CArena* arena = nullptr;
    double lastProgressTime = 0.0;  // unscaled game time a battle last started or ended
    bool wheelSeen = false;         // the current battle's wheel has opened
    double wheelPressTime = -kWheelRepressSeconds;
    int coinsBeforeWheel = 0;
    SAutoplayBattle current;
    std::vector<SAutoplayBattle> battles;
};
}  // namespace Pexora
