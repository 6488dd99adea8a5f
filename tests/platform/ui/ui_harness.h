#pragma once

#include <glm/glm.hpp>

#include "platform/object/world.h"
#include "platform/ui/canvas.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_system.h"
#include "platform/ui_render/null_ui_renderer.h"
#include "platform/window/headless_window.h"

namespace PexoraTest
{
// A world with the interface system on a headless window of the given size, drawn by the null
// renderer with fixed font metrics. Pointer helpers take screen points (origin lower left).
class CUiHarness
{
public:
    static constexpr double kFrameSeconds = 1.0 / 60.0;

    explicit CUiHarness(int width = 540, int height = 960)
        : window({.Width = width, .Height = height}), ui(world, window, renderer)
    {
    }

    Platform::CCanvas& MakeCanvas(const char* name = "Canvas", int sortOrder = 0)
    {
        auto* canvas = world.CreateObject(name).AddComponent<Platform::CCanvas>();
        canvas->SetSortOrder(sortOrder);
        return *canvas;
    }

    // A rectangle of the given size at the centre of its parent's.
    Platform::CRectTransform& MakeRect(const char* name, Platform::CObject& parent, glm::vec2 size,
                                       glm::vec2 position = glm::vec2(0.0f))
    {
        auto& rect = Platform::CRectTransform::Of(world.CreateObject(name, &parent));
        rect.SetSizeDelta(size);
        rect.SetAnchoredPosition(position);
        return rect;
    }

    template <typename T>
    T& MakeElement(const char* name, Platform::CObject& parent, glm::vec2 size,
                   glm::vec2 position = glm::vec2(0.0f))
    {
        Platform::CRectTransform& rect = MakeRect(name, parent, size, position);
        return *rect.Object().AddComponent<T>();
    }

    void Frame(int count = 1)
    {
        for (int i = 0; i < count; ++i)
        {
            window.Poll();
            world.Step(kFrameSeconds);
        }
    }

    void Post(Platform::EInputEventType type, glm::vec2 screenPoint, int button = 0)
    {
        Platform::SInputEvent event;
        event.Type = type;
        event.Button = button;
        event.X = screenPoint.x;
        event.Y = static_cast<float>(window.Size().Height) - screenPoint.y;
        window.PostInput(event);
    }
    void Down(glm::vec2 point, int button = 0)
    {
        Post(Platform::EInputEventType::PointerDown, point, button);
    }
    void Move(glm::vec2 point) { Post(Platform::EInputEventType::PointerMove, point); }
    void Up(glm::vec2 point, int button = 0) { Post(Platform::EInputEventType::PointerUp, point, button); }
    // Press, then release in the next frame.
    void Tap(glm::vec2 point)
    {
        Down(point);
        Frame();
        Up(point);
        Frame();
    }

    Platform::CWorld world;
    Platform::CHeadlessWindow window;
    Platform::CNullUiRenderer renderer{Platform::CUiResources::Fixed()};
    Platform::CUiSystem ui;
};
}  // namespace PexoraTest
