/*
 * Acts as the hub of the world map menu: it finds the components below it at Init and passes data
 * refreshes and release on to them. It also gives access to player data, resources and sound
 * through the manager's context, with null results or no effect when a part is absent. Play
 * decides between starting the arena and moving the camera to it.
 */
#include "game/menus/world/menu_world.h"

#include "game/interface/menu_manager.h"
#include "game/interface/screen/game_screen.h"
#include "game/menus/world/menu_world_component.h"
#include "game/menus/world/menu_world_name_tag.h"
#include "game/model/audio/audio_controller.h"
#include "game/model/config/resources.h"
#include "game/model/player_data/player_data_manager.h"
#include "game/model/world/world_movement.h"
#include "platform/object/object.h"

namespace Pexora
{
VelmoEngine::CMenuBase* CMenuWorld::Init(VelmoEngine::CMenuManagerBase* manager)
{
    if (const auto* menus = dynamic_cast<CMenuManager*>(manager))
        context = &menus->Context();
    nameTag = Object().GetComponentInChildren<CMenuWorldNameTag>(true);
    // Cleared first so that a repeated Init does not keep old pointers. Components added below the
    // menu afterwards are not picked up until Init runs again.
    components.clear();
    Object().GetComponentsInChildren<IMenuWorldComponent>(components, true);
    for (IMenuWorldComponent* component : components)
        component->Init(*this);
    return CMenuPexora::Init(manager);
}

void CMenuWorld::InitData()
{
    for (IMenuWorldComponent* component : components)
        component->InitData();
}

void CMenuWorld::ChangeWorld(EArena arena, bool force)
{
    if (nameTag != nullptr)
        nameTag->ChangeWorld(arena, force);
}

// Starts the arena only if the camera already shows it; otherwise the press just moves the camera
// there.
void CMenuWorld::Play()
{
    const CConfigArena* arena = CurrentArena();
    if (arena == nullptr)
        return;
    // Arena ids count from 1 and the index from 0. With arena 3 and index 0 the camera is asked to
    // move by 2; at index 2 the arena loads. Without a worldMovement the index is derived from the
    // id itself, so the comparison below holds and the else branch cannot reach the null pointer.
    const int index = worldMovement != nullptr ? worldMovement->Index() : ToInt(arena->Id()) - 1;
    if (ToInt(arena->Id()) == index + 1)
        LoadGameSystem(EGameSystemType::Arena);
    else
        worldMovement->TryUpdateCamera(ToInt(arena->Id()) - index - 1);
}

CPlayerDataManager* CMenuWorld::PlayerDataManager() const
{
    return context != nullptr ? context->PlayerData : nullptr;
}

const CResources* CMenuWorld::Resources() const
{
    return context != nullptr ? context->Resources : nullptr;
}

const CConfigArena* CMenuWorld::CurrentArena() const
{
    const CResources* resources = Resources();
    const CPlayerDataManager* data = PlayerDataManager();
    if (resources == nullptr || data == nullptr)
        return nullptr;
    // The arena follows from the player's level, not from where the camera stands.
    return resources->Arenas().GetConfig(data->Progress().Level());
}

void CMenuWorld::PlaySound(EAudio sound) const
{
    if (context != nullptr && context->Audio != nullptr)
        context->Audio->Play(sound);
}

void CMenuWorld::MenuOpenStart()
{
    CMenuPexora::MenuOpenStart();
    if (context != nullptr && context->Screen != nullptr)
        context->Screen->HideBackground(nullptr);
}

void CMenuWorld::MenuCloseEnd()
{
    // The components are released before the base class finishes closing the menu.
    for (IMenuWorldComponent* component : components)
        component->Release();
    CMenuPexora::MenuCloseEnd();
}
}  // namespace Pexora
