/*
 * Builds the game's object trees in code and puts the builders in the template and scene
 * registries. RegisterGameContent is the way in: it registers the component types that layouts
 * name, then the builders of the two roots and the scenes. Both root builders make the children
 * first and add the root's own component last, so the parts are in place when that component looks
 * for them. Layouts supply the menus, labels and other screen parts, while the code adds the
 * managers and the camera rig.
 */
#include "game/root/game_content.h"

#include "engine/presentation/particles/ui_sheet_particle_module.h"
#include "engine/presentation/post_process/post_process_controller.h"
#include "game/interface/interface_layout_components.h"
#include "game/interface/menu_manager.h"
#include "game/interface/tutorial/tutorial_controller.h"
#include "game/interface/ui_floating_hand.h"
#include "game/interface/ui_floating_hand_manager.h"
#include "game/interface/ui_marker_manager.h"
#include "game/interface/ui_simple_tooltip.h"
#include "game/menus/menus_layout_components.h"
#include "game/model/audio/audio_controller.h"
#include "game/model/audio/particles_manager.h"
#include "game/model/camera/camera_controller.h"
#include "game/model/camera/camera_movement.h"
#include "game/model/camera/camera_shake.h"
#include "game/model/config/resources.h"
#include "game/model/graphics/post_process_stack_pexora.h"
#include "game/model/input/escape_controller.h"
#include "game/model/input/input_collision_detection.h"
#include "game/model/input/input_controller.h"
#include "game/model/input/layer.h"
#include "game/model/player_data/player_data_manager.h"
#include "game/model/systems/game_system_manager.h"
#include "game/model/systems/scene_manager.h"
#include "game/model/world/world.h"
#include "game/model/world/world_generator.h"
#include "game/model/world/world_movement.h"
#include "game/model/world/world_templates.h"
#include "game/root/base_game.h"
#include "game/root/game_controller.h"
#include "game/root/game_menus.h"
#include "game/root/game_starter.h"
#include "game/root/hud_layouts.h"
#include "game/root/world_controller.h"
#include "platform/camera/camera.h"
#include "platform/object/templates.h"
#include "platform/object/world.h"
#include "platform/ui/canvas.h"
#include "platform/ui/rect_transform.h"
#include "services/ads_banner_graphics.h"
#include "services/ads_manager_pexora.h"
#include "services/in_app_update.h"
#include "services/no_ads_controller.h"

namespace Pexora
{
namespace
{
// Where the camera rig stands for each view. [Units: world units; the board's cells are 2 apart]
struct SCameraAnchor
{
    ECameraPosition Position;
    glm::vec3 Location;
    glm::vec3 LookAt;
};
// The slope of each view follows from the two points. Arena looks 12 units ahead and 15 down (z
// from -13 to -1), and Battle does the same (z from -11.5 to 0.5), so going from one to the other
// slides the view 1.5 units along z without tilting it. Changing only one of the two points
// changes the angle as well.
constexpr SCameraAnchor kCameraAnchors[] = {
    {ECameraPosition::Arena, {0.0f, 15.0f, -13.0f}, {0.0f, 0.0f, -1.0f}},
    {ECameraPosition::Battle, {0.0f, 15.0f, -11.5f}, {0.0f, 0.0f, 0.5f}},
    {ECameraPosition::Inventory, {0.0f, 13.0f, -13.0f}, {0.0f, 0.0f, -3.0f}},
    {ECameraPosition::World, {0.0f, 22.0f, -18.0f}, {0.0f, 0.0f, 0.0f}},
};

// Makes a named object below the parent, in the parent's world, and puts one component on it. The
// extra arguments go to that component, and the pointer returned is to the component, not to the
// new object.
template <typename T, typename... Args>
T* AddChild(Platform::CObject& parent, const char* name, Args&&... args)
{
    Platform::CObject& child = parent.World().CreateObject(name, &parent);
    return child.AddComponent<T>(std::forward<Args>(args)...);
}

// The room the interface keeps at the top of the screen for the banner, below the ads manager.
void BuildBannerRoom(CAdsManagerPexora& ads)
{
    Platform::CObject& room = ads.World().CreateObject("BannerRoom", &ads.Object());
    room.SetLayer(CLayer::UI);
    Platform::CRectTransform* content = room.AddComponent<Platform::CRectTransform>();
    // Both anchors lie on the top edge, from the left side (0) to the right (1), so the room
    // follows the screen's width. With the pivot at its top centre, a change of height moves only
    // the lower edge.
    content->SetAnchors({0.0f, 1.0f}, {1.0f, 1.0f});
    content->SetPivot({0.5f, 1.0f});
    room.AddComponent<CAdsBannerGraphics>()->SetContent(content);
}

void BuildBaseGame(Platform::CObject& root)
{
    // Made first because the audio controller below takes a reference to it.
    const CResources* resources = AddChild<CResources>(root, "Resources");
    AddChild<CSceneManager>(root, "SceneManager");
    AddChild<CAudioController>(root, "AudioController", *resources);
    BuildBannerRoom(*AddChild<CAdsManagerPexora>(root, "AdsManager"));
    AddChild<CInAppUpdate>(root, "InAppUpdate");
    // The tooltip and the loading screen come from their layouts once the base game has loaded them.
    AddChild<CUiMarkerManager>(root, "MarkerManager")->markerTemplate.Make =
        [world = &root.World()](Platform::CObject* parent)
    { return world->InstantiateWith<CUiMarker>(kMarkerLayout, parent); };
    // Added after the children, so that they all exist by the time this component starts.
    root.AddComponent<CBaseGame>();
}

// Nests three objects: the rig, the holder in it and the camera in the holder. Movement is given
// the rig and the holder, while shake is given the camera's own transform, so the two work on
// different transforms and a shake adds to the movement instead of overwriting it.
CCameraController& BuildCameraRig(Platform::CObject& root)
{
    Platform::CWorld& world = root.World();
    Platform::CObject& rig = world.CreateObject("CameraController", &root);
    CCameraController* controller = rig.AddComponent<CCameraController>();
    Platform::CObject& holder = world.CreateObject("Holder", &rig);
    Platform::CObject& cameraObject = world.CreateObject("GameCamera", &holder);
    controller->SetGameCamera(cameraObject.AddComponent<Platform::CCamera>());
    CCameraMovement* movement = rig.AddComponent<CCameraMovement>();
    cameraObject.AddComponent<CCameraShake>()->SetTarget(&cameraObject.Transform());
    movement->SetRig(&rig.Transform(), &holder.Transform());

    std::vector<SCameraPosition> anchors;
    for (const SCameraAnchor& entry : kCameraAnchors)
    {
        // The anchors hang below the root and not below the rig, since a rig that moved towards
        // its own children would carry them along.
        Platform::CObject& anchor = world.CreateObject(EnumName(entry.Position), &root);
        anchor.Transform().SetPosition(entry.Location);
        // Needs the position set first, because the direction is taken from where the anchor
        // stands to the point it looks at.
        anchor.Transform().LookAt(entry.LookAt);
        anchors.push_back({entry.Position, &anchor.Transform()});
    }
    movement->SetPositions(std::move(anchors));
    return *controller;
}

// The game camera draws through the post-process stack at the render size of the player's quality.
void AddPostProcess(CCameraController& camera, CGameController& game)
{
    auto* postProcess = camera.GameCamera()->Object().AddComponent<VelmoEngine::CPostProcessController>();
    // The stack asks for the settings through this handle, not through a raw pointer, so the
    // function can tell when the controller is gone. It also gives null while the controller has
    // no player data manager, which is the case until Init makes one. Whoever calls it has to
    // accept null.
    const Platform::CHandle<CGameController> owner(&game);
    postProcess->defaultPostProcessStack = MakePostProcessStackPexora(
        [owner]() -> const CPlayerDataSettings*
        {
            const CGameController* controller = owner.Get();
            const CPlayerDataManager* data =
                controller != nullptr ? controller->PlayerDataManager() : nullptr;
            return data != nullptr ? &data->Settings() : nullptr;
        });
    camera.SetPostProcessController(postProcess);
}

// The sheet particle modules of the currencies' layout, each on the node named after its module.
void BuildCurrencyParticles(CParticlesManager& particles)
{
    // Without the layout the manager is left with neither modules nor canvas.
    Platform::CObject* layout = particles.World().Instantiate(kCurrencyParticlesLayout, &particles.Object());
    if (layout == nullptr)
        return;
    std::vector<SParticleModule> modules;
    // Matches by name among the layout's children, so renaming a node in the layout drops its
    // module without an error. The list comes out in the order of the enum values given here,
    // coins before crystals, whatever the order of the nodes.
    for (EParticleModule module : {EParticleModule::Coins, EParticleModule::Crystals})
        for (Platform::CObject* node : layout->Children())
            if (node->Name() == EnumName(module))
                modules.push_back({module, node->GetComponent<VelmoEngine::CUiSheetParticleModule>()});
    particles.SetModules(std::move(modules));
    particles.SetCanvas(layout->GetComponent<Platform::CCanvas>());
}

// Sets up everything that the controller's Init later searches for below its own object. The order
// matters at both ends: the input controller has to exist before the collision detection that goes
// under it, and CGameController is added in the last line, when the rest is there to be found.
void BuildGameController(Platform::CObject& root)
{
    root.World().Instantiate(kStatusLabelsLayout, &root);
    AddChild<CGameSystemManager>(root, "GameSystemManager");
    // Menus without a canvas of their own are laid out and drawn on the manager's.
    Platform::CObject* menus = root.World().Instantiate(kMenusLayout, &root);
    // The menu manager sits on the layout's own root object and receives the list of templates,
    // not finished menus.
    menus->AddComponent<CMenuManager>()->menusPrefabs = GameMenuTemplates();
    root.World().Instantiate(kGameScreenLayout, &root);
    root.World().Instantiate("Hud/ArenaInventory", &root);
    CInputController* input = AddChild<CInputController>(root, "InputController");
    AddChild<CInputCollisionDetection>(input->Object(), "CollisionDetection");
    CCameraController& camera = BuildCameraRig(root);
    AddChild<CEscapeController>(root, "EscapeController");
    CParticlesManager* particles = AddChild<CParticlesManager>(root, "ParticlesManager");
    BuildCurrencyParticles(*particles);
    root.World().Instantiate(kFloatingHandsLayout, &root);
    root.World().Instantiate(kTutorialHighlightLayout, &root);
    AddChild<CTutorialController>(root, "TutorialController");
    AddChild<CNoAdsController>(root, "NoAdsController");
    AddPostProcess(camera, *root.AddComponent<CGameController>());
}

// The tree is WorldSystem, then World, then the generator and the movement side by side below
// World.
void BuildWorldScene(Platform::CWorld& world, Platform::CScene&)
{
    Platform::CObject& root = world.CreateObject("WorldSystem");
    Platform::CObject& map = world.CreateObject("World", &root);
    map.AddComponent<CWorld>();
    AddChild<CWorldGenerator>(map, "Generator");
    AddChild<CWorldMovement>(map, "Movement");
    // Last: it collects what is below it when it registers.
    root.AddComponent<CWorldController>();
}
}  // namespace

// Has to run before any of these templates or scenes is asked for by path or name.
void RegisterGameContent()
{
    // Before the layouts are loaded, which name these components.
    RegisterInterfaceLayoutComponents();
    RegisterMenusLayoutComponents();
    RegisterWorldTemplates();
    Platform::CTemplateRegistry::Register(CBaseGame::kTemplatePath, BuildBaseGame);
    Platform::CTemplateRegistry::Register(CGameController::kTemplatePath, BuildGameController);
    // The start scene holds one object, whose starter component takes it from there.
    Platform::CSceneRegistry::Register(kStartSceneName, [](Platform::CWorld& world, Platform::CScene&)
                                       { world.CreateObject("GameStarter").AddComponent<CGameStarter>(); });
    // Base and Blank are registered with empty builders, so that they can be loaded by name
    // although nothing is put in them.
    Platform::CSceneRegistry::Register("Base", [](Platform::CWorld&, Platform::CScene&) {});
    Platform::CSceneRegistry::Register("Blank", [](Platform::CWorld&, Platform::CScene&) {});
    Platform::CSceneRegistry::Register("World", BuildWorldScene);
}
}  // namespace Pexora
