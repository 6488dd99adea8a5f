/*
 * Runs an SDL window with an OpenGL 3.3 core context. Create starts SDL video, makes the window
 * and context and loads a few GL calls; the destructor undoes whatever was reached, so a failing
 * Create cleans up by dropping its object. Poll drains SDL's queue through Handle into m_events,
 * and Present shows the back buffer and clears it for the next frame. The paused state in m_events
 * feeds back into Poll, which then waits instead of spinning.
 */
#include "platform/window/sdl_window.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_opengl.h>

#include "platform/core/format.h"
#include "platform/core/log.h"

namespace Platform
{
namespace
{
// The error text in Create spells this version out, so the two change together.
constexpr int kGlMajorVersion = 3;
constexpr int kGlMinorVersion = 3;
// What shows wherever a frame draws nothing: a dark soil brown.
constexpr GLfloat kBackgroundColour[4] = {0.16f, 0.12f, 0.09f, 1.0f};
// A hidden window waits this long for an event instead of spinning through frames. [Units: ms]
constexpr int kHiddenWaitMilliseconds = 100;

// SDL numbers the middle button 2 and the right one 3, while here right is 1 and middle is 2.
// Other buttons give -1, which Handle drops.
int PointerButton(uint8_t sdlButton)
{
    switch (sdlButton)
    {
        case SDL_BUTTON_LEFT:
            return 0;
        case SDL_BUTTON_RIGHT:
            return 1;
        case SDL_BUTTON_MIDDLE:
            return 2;
        default:
            return -1;
    }
}

// Escape on a keyboard and the Back button of Android arrive as the same key.
EKeyCode KeyCode(SDL_Keycode key)
{
    return key == SDLK_ESCAPE || key == SDLK_AC_BACK ? EKeyCode::Back : EKeyCode::None;
}

// Reads SDL's last error, so call it before any other SDL call can overwrite the text.
void LogSdlError(const char* what)
{
    CLog::Error(Format("Window: {0} failed: {1}", what, SDL_GetError()));
}
}  // namespace

// The few OpenGL entry points the window itself needs, loaded from the context.
struct CSdlWindow::SGl
{
    // APIENTRY carries the calling convention of the platform's OpenGL library; a pointer type
    // without it could corrupt the stack on 32-bit Windows.
    void(APIENTRY* ClearColor)(GLfloat, GLfloat, GLfloat, GLfloat) = nullptr;
    void(APIENTRY* Clear)(GLbitfield) = nullptr;
    void(APIENTRY* Viewport)(GLint, GLint, GLsizei, GLsizei) = nullptr;
};

CSdlWindow::CSdlWindow() : m_gl(std::make_unique<SGl>()) {}

std::unique_ptr<CSdlWindow> CSdlWindow::Create(const SWindowSettings& settings)
{
    // SIGINT and SIGTERM belong to the application, which quits the world before closing.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
    {
        LogSdlError("SDL video start");
        return nullptr;
    }
    // From here on the object owns the started video subsystem, and each early return below
    // releases it through the destructor.
    std::unique_ptr<CSdlWindow> window(new CSdlWindow());
    // The attributes must be set before the window is created, because SDL picks the pixel format
    // and context from them.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, kGlMajorVersion);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, kGlMinorVersion);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);

    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI;
    if (settings.Resizable)
        flags |= SDL_WINDOW_RESIZABLE;
    window->m_window = SDL_CreateWindow(settings.Title.c_str(), SDL_WINDOWPOS_CENTERED,
                                        SDL_WINDOWPOS_CENTERED, settings.Width, settings.Height, flags);
    if (window->m_window == nullptr)
    {
        LogSdlError("SDL_CreateWindow");
        return nullptr;
    }
    // The new context also becomes current, which the function lookup and the GL calls below rely
    // on.
    window->m_context = SDL_GL_CreateContext(window->m_window);
    if (window->m_context == nullptr)
    {
        LogSdlError("OpenGL 3.3 core context");
        return nullptr;
    }
    SGl& gl = *window->m_gl;
    gl.ClearColor = reinterpret_cast<decltype(gl.ClearColor)>(SDL_GL_GetProcAddress("glClearColor"));
    gl.Clear = reinterpret_cast<decltype(gl.Clear)>(SDL_GL_GetProcAddress("glClear"));
    gl.Viewport = reinterpret_cast<decltype(gl.Viewport)>(SDL_GL_GetProcAddress("glViewport"));
    if (gl.ClearColor == nullptr || gl.Clear == nullptr || gl.Viewport == nullptr)
    {
        LogSdlError("OpenGL function lookup");
        return nullptr;
    }
    // A display without vsync costs only a warning; the window works without it.
    if (settings.VSync && SDL_GL_SetSwapInterval(1) != 0)
        CLog::Warning(Format("Window: vsync is not available: {0}", SDL_GetError()));
    // The clear colour is kept by the context, so setting it once serves every later Clear.
    gl.ClearColor(kBackgroundColour[0], kBackgroundColour[1], kBackgroundColour[2], kBackgroundColour[3]);
    window->UpdateViewport();
    // Present clears only after a swap, so the first frame needs its clear here.
    gl.Clear(GL_COLOR_BUFFER_BIT);
    return window;
}

CSdlWindow::~CSdlWindow()
{
    // The context goes before its window, and both before the video subsystem. Either may be null
    // when Create stopped early.
    if (m_context != nullptr)
        SDL_GL_DeleteContext(m_context);
    if (m_window != nullptr)
        SDL_DestroyWindow(m_window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    // SDL shuts down fully only when no other subsystem, such as audio, is still running.
    if (SDL_WasInit(SDL_INIT_EVERYTHING) == 0)
        SDL_Quit();
}

void CSdlWindow::Poll()
{
    m_events.Clear();
    // With a null event the wait leaves what arrived in the queue, so the loop below still handles
    // it. The restoring event ends the wait early.
    if (m_events.Paused())
        SDL_WaitEventTimeout(nullptr, kHiddenWaitMilliseconds);
    SDL_Event event;
    while (SDL_PollEvent(&event) != 0)
        Handle(event);
}

// Cases that change window state return at once; those that break have filled input and go on to
// AddInput.
void CSdlWindow::Handle(const SDL_Event& event)
{
    SInputEvent input;
    switch (event.type)
    {
        case SDL_QUIT:
        case SDL_APP_TERMINATING:
            m_events.RequestQuit();
            return;
        case SDL_APP_WILLENTERBACKGROUND:
            m_events.SetPaused(true);
            return;
        case SDL_APP_DIDENTERFOREGROUND:
            m_events.SetPaused(false);
            return;
        case SDL_WINDOWEVENT:
            HandleWindowEvent(event);
            return;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            input.Button = PointerButton(event.button.button);
            if (input.Button < 0)
                return;
            input.Type =
                event.type == SDL_MOUSEBUTTONDOWN ? EInputEventType::PointerDown : EInputEventType::PointerUp;
            input.X = static_cast<float>(event.button.x);
            input.Y = static_cast<float>(event.button.y);
            break;
        case SDL_MOUSEMOTION:
            input.Type = EInputEventType::PointerMove;
            input.X = static_cast<float>(event.motion.x);
            input.Y = static_cast<float>(event.motion.y);
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERUP:
        case SDL_FINGERMOTION:
        {
            input.Type = event.type == SDL_FINGERDOWN ? EInputEventType::TouchDown
                         : event.type == SDL_FINGERUP ? EInputEventType::TouchUp
                                                      : EInputEventType::TouchMove;
            input.Finger = event.tfinger.fingerId;
            // SDL reports fingers in fractions of the window.
            const SWindowSize size = Size();
            // Scaling gives fingers the same window units as the mouse: 0.25 across a window 800
            // wide is x = 200.
            input.X = event.tfinger.x * static_cast<float>(size.Width);
            input.Y = event.tfinger.y * static_cast<float>(size.Height);
            break;
        }
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            input.Key = KeyCode(event.key.keysym.sym);
            // Auto-repeat is dropped, so a held key reports one KeyDown until it is released.
            if (input.Key == EKeyCode::None || event.key.repeat != 0)
                return;
            input.Type = event.type == SDL_KEYDOWN ? EInputEventType::KeyDown : EInputEventType::KeyUp;
            break;
        default:
            return;
    }
    m_events.AddInput(input);
}

void CSdlWindow::HandleWindowEvent(const SDL_Event& event)
{
    switch (event.window.event)
    {
        case SDL_WINDOWEVENT_CLOSE:
            m_events.RequestQuit();
            break;
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_HIDDEN:
            m_events.SetPaused(true);
            break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_SHOWN:
            m_events.SetPaused(false);
            break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
            m_events.SetFocused(false);
            break;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
            m_events.SetFocused(true);
            break;
        // SDL sends this for any change of size, whether made by the user or by a call, so the
        // viewport follows both.
        case SDL_WINDOWEVENT_SIZE_CHANGED:
            UpdateViewport();
            break;
        default:
            break;
    }
}

void CSdlWindow::Present()
{
    // The frame was drawn into the back buffer during the world's step; after showing it, the
    // next frame starts from a clear one.
    SDL_GL_SwapWindow(m_window);
    m_gl->Clear(GL_COLOR_BUFFER_BIT);
}

// The size is in window units, the ones pointer positions use, and not in pixels.
SWindowSize CSdlWindow::Size() const
{
    SWindowSize size;
    SDL_GetWindowSize(m_window, &size.Width, &size.Height);
    return size;
}

// Zero means the rate is unknown, both when the call fails and when SDL reports it as unspecified;
// don't divide by it unchecked.
int CSdlWindow::RefreshRate() const
{
    SDL_DisplayMode mode{};
    if (SDL_GetWindowDisplayMode(m_window, &mode) != 0)
        return 0;
    return mode.refresh_rate;
}

void CSdlWindow::UpdateViewport()
{
    int width = 0;
    int height = 0;
    // On a high-DPI display the drawable is larger than Size tells: at a scale of 2, an 800 by 600
    // window needs a 1600 by 1200 viewport.
    SDL_GL_GetDrawableSize(m_window, &width, &height);
    m_gl->Viewport(0, 0, width, height);
}
}  // namespace Platform
