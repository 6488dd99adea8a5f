#include "app/autoplay_driver.h"

#include "game/battle/arena_controller.h"
#include "game/battle/autoplay.h"
#include "game/interface/menu_manager.h"
#include "game/model/camera_controller.h"
#include "game/model/game_system_manager.h"
#include "game/root/game_controller.h"

namespace Pexora
{
CAutoplayDriver::CAutoplayDriver(Platform::CScriptedInputSource& pInput, uint64_t battles, std::FILE* pOut)
    : input(pInput), battlesLeft(battles), out(pOut)
{
}

CAutoplayDriver::~CAutoplayDriver() = default;

void CAutoplayDriver::Update()
{
    if (!player)
    {
        if (CGameController::IsNull())
            return;
        CGameController* controller = CGameController::Instance();
        CArenaController* arena = controller->GameSystemManager()->TryGetController<CArenaController>();
        if (arena == nullptr || arena->Arena() == nullptr)
            return;
        player = std::make_unique<CAutoplay>(*arena->Arena(), *controller->CameraController(), input,
                                             *controller->MenuManager());
        player->OnBattleReported = [this](const SAutoplayBattle& battle)
        {
            std::fprintf(out, "level %d %s completeness %.3f reward %d coins %d\n", battle.Level,
                         EnumName(battle.Result).c_str(), static_cast<double>(battle.Completeness),
                         battle.Reward, battle.CoinsAfter);
            std::fflush(out);
            if (battlesLeft > 0)
                --battlesLeft;
        };
    }
    player->Update();
}
}  // namespace Pexora
