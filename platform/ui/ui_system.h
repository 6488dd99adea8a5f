#pragma once

#include <vector>

#include "platform/ui/event_system.h"
#include "platform/ui/mesh_modifier.h"
#include "platform/ui/raycast_result.h"
#include "platform/ui/screen_metrics.h"
#include "platform/ui/ui_tree.h"
#include "platform/ui_render/draw_list.h"
#include "platform/ui_render/ui_renderer.h"

namespace Platform
{
class CCanvas;
class CWorld;
class IInputSource;
class IWindow;

// The interface of one world: it keeps the screen in step with the window, hands the frame's
// pointer reports to the event system in the Input phase (before any Tick, so the world can ask
// what the interface took) and builds and draws the draw list in the Render phase.
// One exists at a time; canvases and widgets find it through Current(). The window is polled
// once per frame, before the world steps.
class CUiSystem
{
public:
    CUiSystem(CWorld& world, const IWindow& window, IUiRenderer& renderer);
    // Pointer reports from the input source rather than the window, so the interface hears what the
    // game hears (a scripted player too). The source's Update must be an earlier Input phase handler.
    CUiSystem(CWorld& world, const IWindow& window, const IInputSource& input, IUiRenderer& renderer);
    CUiSystem(const CUiSystem&) = delete;
    CUiSystem& operator=(const CUiSystem&) = delete;
    ~CUiSystem();

    // Null when none exists.
    static CUiSystem* Current();

    CScreenMetrics& Screen() { return m_screen; }
    const CScreenMetrics& Screen() const { return m_screen; }
    const CUiResources& Resources() const { return m_renderer.Resources(); }
    bool IsPointerOverUi() const { return m_events.IsPointerOverUi(); }
    bool WasConsumed(size_t inputIndex) const { return m_events.WasConsumed(inputIndex); }
    // The last frame's draw list.
    const CDrawList& DrawList() const { return m_drawList; }

    // Every graphic under the point as the interface stands now, top-most first.
    // [Units: screen points, origin at the lower left]
    void RaycastAll(glm::vec2 screenPoint, std::vector<SRaycastResult>& out);

    // Canvases register themselves while enabled.
    void AddCanvas(CCanvas& canvas);
    void RemoveCanvas(CCanvas& canvas);

private:
    void Refresh();
    void ProcessInput();
    void Render();

    CWorld& m_world;
    const IWindow& m_window;
    const IInputSource* m_input = nullptr;  // null: the window's reports
    IUiRenderer& m_renderer;
    CScreenMetrics m_screen;
    std::vector<CCanvas*> m_canvases;
    CUiTree m_tree;
    CEventSystem m_events;
    CDrawList m_drawList;
    std::vector<SUiMeshVertex> m_meshScratch;  // vertices handed to mesh modifiers
    int m_inputHandler = 0;
    int m_renderHandler = 0;
};
}  // namespace Platform
