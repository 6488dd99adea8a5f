#pragma once

#include <functional>
#include <optional>
#include <vector>

#include <glm/vec3.hpp>

#include "game/model/config/config_field_enums.h"
#include "game/model/config/config_ids.h"
#include "game/model/systems/vector2_int.h"

namespace Platform
{
class CScriptedInputSource;
}

namespace Pexora
{
class CArena;
class CArenaGridElement;
class CCameraController;
class IArenaMenus;

// What one battle of the scripted player came to.
struct SAutoplayBattle
{
    int Level = 0;  // the level fought at
    EBattleResult Result = EBattleResult::None;
    float Completeness = 0.0f;
    int Reward = 0;      // coins the wheel paid
    int CoinsAfter = 0;  // coins once the reward was paid
};

// A scripted player for tests and benchmarks: it plays as a person would, through the entry points that
// input drives. Each round it buys rank-1 ants while its coins and the board allow (the cheaper of
// the buy buttons shown), drags equal units onto each other with the pointer until nothing merges, presses
// Fight, waits for the battle's end and closes the reward wheel. Call Update once after every frame.
class CAutoplay
{
public:
    // Frames the pointer is held over the target before a drop, so the unit follows it there.
    static constexpr int kDragFrames = 6;
    // Game time without anything to do after which the player counts as stuck. [Units: s]
    static constexpr double kStuckSeconds = 60.0;
    // A running battle is the game's work, not the player's, so it may take longer; one that goes on
    // past this has stopped ending. [Units: s]
    static constexpr double kStuckBattleSeconds = 600.0;
    // Game time the interface may keep taking the drags' presses (a curtain passing over the board)
    // before the board is fought as it stands (the tutorial lets only its element be touched). [Units: s]
    static constexpr double kBoardRefusedSeconds = 3.0;

    // All must outlive the player; the input source is the one the arena's input controller reads.
    CAutoplay(CArena& arena, CCameraController& camera, Platform::CScriptedInputSource& input,
              IArenaMenus& menus);
    ~CAutoplay();
    CAutoplay(const CAutoplay&) = delete;
    CAutoplay& operator=(const CAutoplay&) = delete;

    void Update();
    // Nothing to do for kStuckSeconds of game time (kStuckBattleSeconds while a battle runs): the game
    // stopped offering the player a next step.
    bool IsStuck() const;

    const std::vector<SAutoplayBattle>& Battles() const { return battles; }
    // Called with every finished battle.
    std::function<void(const SAutoplayBattle&)> OnBattleReported;

private:
    enum class EStep
    {
        None = 0,
        Arrange = 1,
        DragPress = 2,
        DragMove = 3,
        DragRelease = 4,
        Battle = 5,
        Collect = 6,
    };

    void Step();
    void Arrange();
    bool TryBuyUnit();
    // Two player cells holding equal units that merge into a further kind.
    bool FindMerge(CArenaGridElement*& from, CArenaGridElement*& to) const;
    void StartDrag(const CArenaGridElement& from, const CArenaGridElement& to);
    void UpdateDrag();
    // The interface took the drag's press: it is released, and tried again until kBoardRefusedSeconds.
    void OnDragRefused();
    // A wheel is open and waits for the player.
    bool IsWheelOpen() const;
    void Collect();
    glm::vec2 ScreenPoint(const glm::vec3& world) const;
    void OnBattleChanged(bool active);

    CArena& arena;
    CCameraController& camera;
    Platform::CScriptedInputSource& input;
    IArenaMenus& menus;
    EStep step = EStep::Arrange;
    glm::vec3 dragFrom{0.0f};
    glm::vec3 dragTo{0.0f};
    int dragFrames = 0;
    double refusedSince = -1.0;   // game time of the first of the running refusals, or -1
    bool boardRefused = false;    // no more drags until the next battle starts
    double lastActionTime = 0.0;  // game time of the last step taken
    SAutoplayBattle current;
    std::vector<SAutoplayBattle> battles;
};
}  // namespace Pexora
