#pragma once

#include <glm/vec3.hpp>

#include "game/battle/arena/arena.h"
#include "game/battle/arena/arena_level_controller.h"
#include "game/battle/arena/arena_overlay.h"
#include "game/battle/arena/arena_services.h"
#include "game/battle/units/unit_manager.h"
#include "game/interface/floating/floating_canvas_position.h"
#include "game/interface/floating/ui_floating_canvas_manager.h"
#include "platform/object/life_token.h"
#include "platform/ui/canvas.h"

namespace Pexora
{
// A floating-item pool whose items hang over the arena's units: it sets itself up with the arena,
// listens to the arena's unit and battle events and places items at their units' screen points.
template <typename TEnum, typename TObject>
class CUiFloatingUnitManager : public CUiFloatingCanvasManager<TEnum, TObject>, public IArenaOverlay
{
public:
    void InitOverlay(CArena& arena) override
    {
        unitManager = &arena.UnitManager();
        levelController = &arena.LevelController();
        cameraController = arena.Context().Camera;
        resources = &arena.Services().Resources();
        canvas = this->Object().template GetComponentInParent<Platform::CCanvas>();
        // The items cloned here read the resources from their manager.
        this->Init();
        Subscribe(*unitManager, *levelController);
    }

    // The canvas position of a world point.
    glm::vec2 ComputeScreenPosition(const glm::vec3& worldPosition) const
    {
        return FloatingCanvasPosition(cameraController, canvas, worldPosition);
    }
    const CResources* Resources() const { return resources; }

protected:
    virtual void Subscribe(CUnitManager& units, CArenaLevelController& level) = 0;
    // Either source may be gone already.
    virtual void Unsubscribe(CUnitManager* units, CArenaLevelController* level) = 0;

    void OnTeardown() override { Unsubscribe(unitManager.Get(), levelController.Get()); }

private:
    Platform::CHandle<CUnitManager> unitManager;
    Platform::CHandle<CArenaLevelController> levelController;
    CCameraController* cameraController = nullptr;
    const CResources* resources = nullptr;
    Platform::CCanvas* canvas = nullptr;
};
}  // namespace Pexora
