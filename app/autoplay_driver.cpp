/*
 * Plays the game through a CAutoplay that is made on the first Update to find the game controller
 * ready. Each reported battle prints a line and counts battlesLeft down, while a stuck player
 * raises a quit request that ends the application's loop.
 */
#include "app/autoplay_driver.h"

#include "app/application.h"
#include "game/root/autoplay/autoplay.h"
#include "game/root/game_controller.h"
#include "platform/core/quit_request.h"
#include "platform/object/world.h"

namespace Pexora
{
CAutoplayDriver::CAutoplayDriver(Platform::CWorld& pWorld, Platform::CScriptedInputSource& pInput,
                                 uint64_t battles, std::FILE* pOut)
    : world(pWorld), input(pInput), battlesLeft(battles), out(pOut)
{
}

// Defined here because the header only forward-declares CAutoplay, and unique_ptr needs the full
// type to delete it.
CAutoplayDriver::~CAutoplayDriver() = default;

void CAutoplayDriver::Update()
{
    if (stopped)
        return;
    if (!player && !TryCreatePlayer())
    {
        if (world.Clock().Time() >= CAutoplay::kStuckSeconds)
            Stop("the scripted player found no game to play within a minute of game time");
        return;
    }
    player->Update();
    if (player->IsStuck())
        Stop("the scripted player had nothing to do for a minute of game time");
}

bool CAutoplayDriver::TryCreatePlayer()
{
    if (CGameController::IsNull() || !CGameController::Instance()->IsReady())
        return false;
    player = std::make_unique<CAutoplay>(*CGameController::Instance(), input);
    player->OnBattleReported = [this](const SAutoplayBattle& battle)
    {
        std::fprintf(out, "level %d %s completeness %.3f reward %d coins %d\n", battle.Level,
                     EnumName(battle.Result).c_str(), static_cast<double>(battle.Completeness), battle.Reward,
                     battle.CoinsAfter);
        std::fflush(out);
        // Stays at zero: wrapping to the maximum would make Finished false again.
        if (battlesLeft > 0)
            --battlesLeft;
    };
    return true;
}

void CAutoplayDriver::Stop(const char* reason)
{
    // Makes later Updates return at once, so the request is made just once.
    stopped = true;
    // The application ends the loop on it and prints the reason on stderr.
    Platform::CQuitRequest::Request(kExitFailure, reason);
}
}  // namespace Pexora
