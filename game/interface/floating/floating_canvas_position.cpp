#include "game/interface/floating/floating_canvas_position.h"

#include "game/model/camera/camera_controller.h"
#include "platform/ui/canvas.h"

namespace Pexora
{
glm::vec2 FloatingCanvasPosition(const CCameraController* camera, const Platform::CCanvas* canvas,
                                 const glm::vec3& world)
{
    if (camera == nullptr || canvas == nullptr)
        return glm::vec2(0.0f);
    // The camera measures from the top of the screen, anchored positions from the bottom.
    const glm::vec3 local =
        camera->ConvertWorldToScreenLocal(canvas->ScreenSize(), canvas->ScaleFactor(), world);
    return {local.x, -local.y};
}
}  // namespace Pexora
