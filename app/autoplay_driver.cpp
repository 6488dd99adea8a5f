#include "app/autoplay_driver.h"

#include "app/application.h"
#include "engine/presentation/menus/menu_base.h"
#include "game/battle/arena/arena_controller.h"
#include "game/battle/arena/autoplay.h"
#include "game/interface/menu_manager.h"
#include "game/model/camera/camera_controller.h"
#include "game/model/systems/game_system_manager.h"
#include "game/root/game_controller.h"
#include "platform/core/quit_request.h"
#include "platform/object/world.h"
#include "platform/ui/rect_transform.h"

namespace Pexora
{
CAutoplayDriver::CAutoplayDriver(Platform::CWorld& pWorld, Platform::CScriptedInputSource& pInput,
                                 uint64_t battles, std::FILE* pOut)
    : world(pWorld), input(pInput), battlesLeft(battles), out(pOut)
{
}

CAutoplayDriver::~CAutoplayDriver() = default;

void CAutoplayDriver::Update()
{
    if (stopped)
        return;
    if (UpdateWorldMap())
    {
        if (player)
            player->Update();
        return;
    }
    if (!player && !TryCreatePlayer())
    {
        if (world.Clock().Time() >= CAutoplay::kStuckSeconds)
            Stop("the scripted player found no arena to play in within a minute of game time");
        return;
    }
    player->Update();
    if (player->IsStuck())
        Stop("the scripted player had nothing to do for a minute of game time");
}

bool CAutoplayDriver::TryCreatePlayer()
{
    if (CGameController::IsNull())
        return false;
    CGameController* controller = CGameController::Instance();
    CGameSystemManager* systems = controller->GameSystemManager();
    CArenaController* arena = systems->TryGetController<CArenaController>();
    if (arena == nullptr || arena->Arena() == nullptr)
        return false;
    player = std::make_unique<CAutoplay>(*arena->Arena(), *controller->CameraController(), input,
                                         *controller->MenuManager());
    player->OnBattleReported = [this](const SAutoplayBattle& battle)
    {
        std::fprintf(out, "level %d %s completeness %.3f reward %d coins %d\n", battle.Level,
                     EnumName(battle.Result).c_str(), static_cast<double>(battle.Completeness), battle.Reward,
                     battle.CoinsAfter);
        std::fflush(out);
        if (battlesLeft > 0)
            --battlesLeft;
    };
    return true;
}

bool CAutoplayDriver::UpdateWorldMap()
{
    if (playHeld)
    {
        input.ReleaseButton(0, playPoint);
        playHeld = false;
        return true;
    }
    if (CGameController::IsNull())
        return false;
    CGameController* controller = CGameController::Instance();
    const CGameSystemManager* systems = controller->GameSystemManager();
    if (systems->ActiveSystem() != EGameSystemType::World)
        return false;
    CMenuManager* menus = controller->MenuManager();
    auto* menu = menus->GetMenu<VelmoEngine::CMenuBase>(ToInt(EMenuId::World));
    if (systems->IsSwitchingTo(EGameSystemType::Arena) || menus->IsOtherMenuProcessing() || menu == nullptr ||
        menu->MenuState() != VelmoEngine::EMenuState::Opened)
        return true;
    Platform::CObject* play = menu->Object().FindChild(kPlayButtonNode);
    if (play == nullptr)
    {
        Stop("the world menu has no Play button for the scripted player to press");
        return true;
    }
    // The interface's screen points count from the bottom, the window's from the top.
    const Platform::CRectTransform& rect = Platform::CRectTransform::Of(*play);
    const glm::vec4 centre =
        rect.LocalToScreen() * glm::vec4((rect.Rect().Min + rect.Rect().Max) * 0.5f, 0.0f, 1.0f);
    playPoint = {centre.x, static_cast<float>(input.ScreenSize().Height) - centre.y};
    input.PressButton(0, playPoint);
    playHeld = true;
    return true;
}

void CAutoplayDriver::Stop(const char* reason)
{
    stopped = true;
    // The application ends the loop on it and prints the reason on stderr.
    Platform::CQuitRequest::Request(kExitFailure, reason);
}
}  // namespace Pexora
