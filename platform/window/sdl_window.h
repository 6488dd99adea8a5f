#pragma once

#include <memory>

#include "platform/window/window.h"
#include "platform/window/window_settings.h"

struct SDL_Window;
union SDL_Event;

namespace Platform
{
// A desktop or phone window with an OpenGL 3.3 core context, through SDL.
class CSdlWindow final : public IWindow
{
public:
    // Opens the window and its context; null (logged) when the display or OpenGL is not there.
    static std::unique_ptr<CSdlWindow> Create(const SWindowSettings& settings = {});
    CSdlWindow(const CSdlWindow&) = delete;
    CSdlWindow& operator=(const CSdlWindow&) = delete;
    ~CSdlWindow() override;

    void Poll() override;
    void Present() override;
    SWindowSize Size() const override;
    // Of the display the window is on; 0 when SDL does not know it. [Units: Hz]
    int RefreshRate() const;
    const CWindowEvents& Events() const override { return m_events; }

private:
    struct SGl;

    CSdlWindow();
    void Handle(const SDL_Event& event);
    void HandleWindowEvent(const SDL_Event& event);
    void UpdateViewport();

    SDL_Window* m_window = nullptr;
    void* m_context = nullptr;
    std::unique_ptr<SGl> m_gl;
    CWindowEvents m_events;
};
}  // namespace Platform
