/*
 * Shows the name, number and level range of the arena in view, and fades between arenas.
 * ChangeWorld either replaces the texts at once or starts a routine that hides the tag, waits,
 * swaps the texts and shows it again. The two routine handles are separate, because the sequence
 * starts fades of its own while it is still running.
 */
#include "game/menus/world/menu_world_name_tag.h"

#include <algorithm>
#include <string>

#include "engine/foundation/core/extension.h"
#include "game/menus/world/menu_world.h"
#include "game/model/config/resources.h"
#include "game/model/player_data/player_data_manager.h"
#include "platform/object/world.h"
#include "platform/ui/canvas_group.h"

namespace Pexora
{
void CMenuWorldNameTag::Init(CMenuWorld& owner)
{
    menu = &owner;
    labelIndex.Init();
    labelLevel.Init();
    labelName.Init();
    isActive = true;
}

void CMenuWorldNameTag::StopRunning(Platform::CRoutineHandle& handle)
{
    if (handle.Valid())
        CComponent::StopRoutine(handle);
    // Cleared so that a stopped routine is not stopped a second time.
    handle = {};
}

void CMenuWorldNameTag::ChangeWorld(EArena arena, bool force)
{
    // A newer change replaces a pending one, so the texts of an arena swiped past during the wait
    // are not shown.
    StopRunning(sequence);
    if (force)
    {
        SetState(true, true);
        UpdateGraphics(arena);
        return;
    }
    sequence = StartRoutine(ChangeSequence(arena));
}

Platform::CRoutine CMenuWorldNameTag::ChangeSequence(EArena arena)
{
    SetState(false, false);
    // The wait of 0.5 s outlasts the 0.1 s fade, so the texts normally change while the tag is
    // hidden.
    co_await Platform::Wait(kChangeIntervalSeconds);
    UpdateGraphics(arena);
    SetState(true, false);
    sequence = {};
}

void CMenuWorldNameTag::SetState(bool state, bool force)
{
    // isActive holds the state being faded to, not the one reached, so asking again mid-fade does
    // not restart it. A forced call goes on regardless, to cut a running fade short.
    if (state == isActive && !force)
        return;
    StopRunning(stateTween);
    isActive = state;
    if (force)
        VelmoEngine::CExtension::SetEnableCanvas(canvasGroup, state);
    else
        stateTween = StartRoutine(Fade(state ? 1.0f : 0.0f));
}

Platform::CRoutine CMenuWorldNameTag::Fade(float target)
{
    if (canvasGroup == nullptr)
        co_return;
    // Starting from the current alpha lets an interrupted fade turn round without a jump. From 1
    // to 0, half the fade time gives 0.5; the cap at 1.0 keeps a long frame from overshooting.
    const float start = canvasGroup->Alpha();
    for (double t = 0.0; t < kFadeSeconds;)
    {
        co_await Platform::NextFrame();
        t += World().Clock().DeltaTime();
        canvasGroup->SetAlpha(start + (target - start) * static_cast<float>(std::min(t / kFadeSeconds, 1.0)));
    }
    VelmoEngine::CExtension::SetEnableCanvas(canvasGroup, target > 0.0f);
    stateTween = {};
}

void CMenuWorldNameTag::UpdateGraphics(EArena arena)
{
    const CResources* resources = menu != nullptr ? menu->Resources() : nullptr;
    const CPlayerDataManager* data = menu != nullptr ? menu->PlayerDataManager() : nullptr;
    if (resources == nullptr || data == nullptr)
        return;
    const CConfigArena* shown = resources->Arenas().GetConfig(arena, false);
    const CConfigArena* current = menu->CurrentArena();
    if (shown == nullptr || current == nullptr)
        return;
    const CConfigArena* next = resources->Arenas().GetConfig(static_cast<EArena>(ToInt(arena) + 1), false);
    const int shownId = ToInt(shown->Id());
    const int currentId = ToInt(current->Id());

    labelIndex.SetText("World - " + std::to_string(shownId));
    labelName.SetText(shown->Name());
    labelName.SetColor(shown->Color());

    // Say arenas start at levels 1, 10 and 20, and the player is at 12. The second arena reads
    // 12/19, the first, already passed, 9/9, and the third, still ahead, 20/X if no arena follows
    // it.
    int level = data->Progress().Level();
    if (currentId < shownId)
        level = shown->Level();  // still ahead: where it starts
    else if (shownId < currentId && next != nullptr)
        level = next->Level() - 1;  // passed: where it ended
    const std::string last = next != nullptr ? std::to_string(next->Level() - 1) : kNoLastLevel;
    labelLevel.SetText("Level " + std::to_string(level) + "/" + last);
    VelmoEngine::CExtension::SetEnableCanvas(canvasGroupLock, currentId < shownId);
}
}  // namespace Pexora
