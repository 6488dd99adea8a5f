/*
 * Builds a small world in which the input, click-detection and camera components run on a scripted
 * source, a fake interface raycaster and a physics world that starts empty. The constructor
 * creates the objects and links the camera parts, anchors may follow, and Init then hands source,
 * camera, physics and raycaster to the two controllers. After that each Step runs one frame, whose
 * input phase updates the source.
 */
#pragma once

#include <vector>

#include <glm/vec2.hpp>

#include "game/model/camera/camera_controller.h"
#include "game/model/camera/camera_movement.h"
#include "game/model/camera/camera_shake.h"
#include "game/model/input/input_collision_detection.h"
#include "game/model/input/input_controller.h"
#include "game/model/input/layer.h"
#include "game/model/input/ui_pointer_raycaster.h"
#include "platform/input/scripted_input_source.h"
#include "platform/object/object.h"
#include "platform/object/world.h"
#include "platform/physics/physics_world.h"

namespace PexoraTest
{
// Interface elements as screen rectangles on their objects' layers.
class CFakeUiRaycaster final : public Pexora::IUiPointerRaycaster
{
public:
    struct SElement
    {
        Platform::SScreenRect Rect;
        Platform::CObject* Object = nullptr;
    };

    // Appends the objects of all elements containing the point, in list order and whatever their
    // layer, so sorting out the UI layer is up to the caller. Entries already in hits stay.
    void RaycastAll(const glm::vec2& screenPoint, std::vector<Platform::CObject*>& hits) override
    {
        ++Calls;
        for (const SElement& element : Elements)
            if (element.Rect.Contains(screenPoint))
                hits.push_back(element.Object);
    }

    std::vector<SElement> Elements;
    int Calls = 0;
};

// The second root's input and camera parts on a scripted input source, as the game controller wires them.
// The camera starts at the origin looking along +z. A frame is 1/60 s unless a test steps otherwise.
class CInputRig
{
public:
    static constexpr double kFrameSeconds = 1.0 / 60.0;

    CInputRig()
    {
        // The handler captures this, so the rig has to stay at one address for as long as its
        // world runs.
        world.AddPhaseHandler(Platform::EFramePhase::Input, [this] { source.Update(); });
        Platform::CObject& inputObject = world.CreateObject("InputController");
        input = inputObject.AddComponent<Pexora::CInputController>();
        collision = world.CreateObject("CollisionDetection", &inputObject)
                        .AddComponent<Pexora::CInputCollisionDetection>();

        Platform::CObject& cameraRoot = world.CreateObject("CameraController");
        camera = cameraRoot.AddComponent<Pexora::CCameraController>();
        holder = &world.CreateObject("Holder", &cameraRoot);
        Platform::CObject& cameraObject = world.CreateObject("GameCamera", holder);
        camera->SetGameCamera(cameraObject.AddComponent<Platform::CCamera>());
        // Movement works on the root and holder transforms and shake on the camera object below
        // them, so the two do not write to the same transform.
        movement = cameraRoot.AddComponent<Pexora::CCameraMovement>();
        shake = cameraObject.AddComponent<Pexora::CCameraShake>();
        shake->SetTarget(&cameraObject.Transform());
        movement->SetRig(&cameraRoot.Transform(), &holder->Transform());
    }

    // Anchors must be given before Init.
    Platform::CObject& AddAnchor(Pexora::ECameraPosition type, const glm::vec3& position)
    {
        Platform::CObject& anchor = world.CreateObject("Anchor");
        anchor.Transform().SetPosition(position);
        // The list is kept in the rig and passed whole each time, so a new anchor joins the
        // earlier ones.
        anchors.push_back({type, &anchor.Transform()});
        movement->SetPositions(anchors);
        return anchor;
    }

    void Init()
    {
        input->Init(source, camera, &physics);
        camera->Init(*input, &ui);
    }

    void Step(double seconds = kFrameSeconds) { world.Step(seconds); }

    Platform::CWorld world;
    // The screen size in pixels, by which tests work out normalised positions.
    Platform::CScriptedInputSource source{{500, 1000}};
    CFakeUiRaycaster ui;
    Platform::CPhysicsWorld physics;
    Pexora::CInputController* input = nullptr;
    Pexora::CInputCollisionDetection* collision = nullptr;
    Pexora::CCameraController* camera = nullptr;
    Pexora::CCameraMovement* movement = nullptr;
    Pexora::CCameraShake* shake = nullptr;
    Platform::CObject* holder = nullptr;
    std::vector<Pexora::SCameraPosition> anchors;
};
}  // namespace PexoraTest
