/*
 * Runs one world's interface by registering two frame handlers, one for input and one for drawing.
 * Both go through Refresh, which copies the window size to the screen and canvases and then
 * rebuilds the tree. The input handler passes pointer reports to the event system, which is built
 * on that same tree. The draw handler turns the tree's nodes into quads and hands the list to the
 * renderer.
 */
#include "platform/ui/ui_system.h"

#include <algorithm>
#include <cassert>

#include "platform/input/input_source.h"
#include "platform/object/world.h"
#include "platform/ui/canvas.h"
#include "platform/ui/graphic.h"
#include "platform/window/window.h"

namespace Platform
{
namespace
{
CUiSystem* g_current = nullptr;
// Only a starting capacity; the list grows past 32 canvases.
constexpr size_t kReservedCanvases = 32;
}  // namespace

CUiSystem::CUiSystem(CWorld& world, const IWindow& window, IUiRenderer& renderer)
    : m_world(world), m_window(window), m_renderer(renderer), m_events(m_tree)
{
    assert(g_current == nullptr && "one interface system at a time");
    g_current = this;
    m_canvases.reserve(kReservedCanvases);
    const SWindowSize size = window.Size();
    // The size has to be known before the loop below, because AddCanvas passes it on to each
    // canvas.
    m_screen.SetSize({static_cast<float>(size.Width), static_cast<float>(size.Height)});
    // Canvases made before the system came.
    std::vector<CCanvas*> existing;
    world.FindObjectsOfType(existing);
    for (CCanvas* canvas : existing)
        if (canvas->IsActiveAndEnabled())
            AddCanvas(*canvas);
    m_inputHandler = world.AddPhaseHandler(EFramePhase::Input, [this] { ProcessInput(); });
    m_renderHandler = world.AddPhaseHandler(EFramePhase::Render, [this] { Render(); });
}

CUiSystem::CUiSystem(CWorld& world, const IWindow& window, const IInputSource& input, IUiRenderer& renderer)
    : CUiSystem(world, window, renderer)
{
    // Set after the handlers are registered, which works because ProcessInput reads it when it
    // runs.
    m_input = &input;
}

CUiSystem::~CUiSystem()
{
    // Both handlers capture this, so they must not outlive the object.
    m_world.RemovePhaseHandler(m_inputHandler);
    m_world.RemovePhaseHandler(m_renderHandler);
    if (g_current == this)
        g_current = nullptr;
}

CUiSystem* CUiSystem::Current()
{
    return g_current;
}

void CUiSystem::AddCanvas(CCanvas& canvas)
{
    // Adding a canvas twice keeps one entry but still updates its size.
    if (std::find(m_canvases.begin(), m_canvases.end(), &canvas) == m_canvases.end())
        m_canvases.push_back(&canvas);
    canvas.SetScreenSize(m_screen.Size());
}

void CUiSystem::RemoveCanvas(CCanvas& canvas)
{
    std::erase(m_canvases, &canvas);
}

void CUiSystem::Refresh()
{
    const SWindowSize size = m_window.Size();
    m_screen.SetSize({static_cast<float>(size.Width), static_cast<float>(size.Height)});
    // Sizes go out before the rebuild, so the layout works from the current screen.
    for (CCanvas* canvas : m_canvases)
        canvas->SetScreenSize(m_screen.Size());
    m_tree.Rebuild(m_canvases);
}

void CUiSystem::RaycastAll(glm::vec2 screenPoint, std::vector<SRaycastResult>& out)
{
    Refresh();
    m_tree.Raycast(screenPoint, out);
}

void CUiSystem::ProcessInput()
{
    Refresh();
    m_events.Process(m_input != nullptr ? m_input->Events() : m_window.Events().InputEvents(),
                     m_screen.Size());
}

void CUiSystem::Render()
{
    // Rebuilt again since the Input phase, because the world may have changed the interface in
    // between.
    Refresh();
    m_drawList.Clear(m_screen.Size());
    for (const SUiNode& node : m_tree.Nodes())
    {
        const SGraphicContext context{node.ToScreen, node.Rect, node.DrawClip, node.Alpha, Resources()};
        // An index rather than a pointer, since Populate may make the quad buffer reallocate. With
        // 10 quads already listed and 4 added, the modifier gets quads 10 to 13.
        const size_t first = m_drawList.Quads().size();
        node.Graphic->Populate(context, m_drawList);
        if (const IMeshModifier* modifier = node.Graphic->MeshModifier())
            ApplyMeshModifier(*modifier, node.ToScreen, m_drawList.QuadsFrom(first), m_meshScratch);
    }
    m_renderer.Draw(m_drawList);
}
}  // namespace Platform
