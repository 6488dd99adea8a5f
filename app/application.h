#pragma once

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <memory>

#include "app/app_options.h"
#include "app/autoplay_driver.h"
#include "app/ui_system_raycaster.h"
#include "platform/audio/audio_device.h"
#include "platform/device/share_sheet.h"
#include "platform/device/url_opener.h"
#include "platform/files/folder_lock.h"
#include "platform/input/window_input_source.h"
#include "platform/object/world.h"
#include "platform/render3d/graphics_device.h"
#include "platform/render3d/render_system.h"
#include "platform/render3d/screen_capture.h"
#include "platform/ui/ui_system.h"
#include "platform/ui_render/ui_renderer.h"
#include "platform/window/window.h"

namespace Pexora
{
inline constexpr int kExitOk = 0;
// The data folder, the window or the screenshot could not be made, or the scripted player got stuck.
inline constexpr int kExitFailure = 1;
inline constexpr int kExitBadArguments = 2;

// The game's shell: data folder, world, window, renderer, input, interface, audio, the start scene
// and the frame loop.
//
// The 3D renderer (an OpenGL device in a window, a null one headless) and its render system are made
// with the world, before anything else can add a Render phase handler: handlers run in the order they
// were added, so the 3D scene is drawn first and the interface system, made next, draws over it.
// The input source comes before the interface, so in the Input phase it takes in the frame's reports
// first and the interface reads the same ones; the game asks the interface, through
// SGamePlatform::UiRaycaster, whether the pointer is over it, so a press on a button leaves the board
// alone. Over everything lies the ad overlay of the game's ads manager (the ad network's ads and banner).
//
// One frame:
//   1. the window is polled: quit requests, pause and focus go to the world's application events,
//      raw input waits in the window's event list for the input layer;
//   2. world.Step (see platform/object/world.h for the order inside, rendering included);
//   3. a silent audio device mixes the frame's length of sound, since nothing else drains it;
//   4. after the last frame of a --screenshot run, the window's image is saved;
//   5. the window presents the frame, and a windowed run waits out the rest of the frame that the
//      quality setting's frame-rate cap allows.
// The loop ends after the frame limit, on a quit request from the window or the game, or on SIGINT or
// SIGTERM; then the world quits (OnAppQuit to every component, every object destroyed) and the window
// closes. A game that asked to quit (it could not start) gives its exit code and reason.
class CApplication
{
public:
    // Frame length of headless runs and of --screenshot runs, fixed so that they replay alike: a
    // window's frames take as long as the machine makes them, so frame N of a windowed run would catch
    // the game at a different moment each time. Other windowed runs use the real frame time. [Units: s]
    static constexpr double kHeadlessFrameSeconds = 1.0 / 60.0;

    // A scripted player's battle lines go to autoplayOut.
    explicit CApplication(SAppOptions options, std::FILE* autoplayOut = stdout);
    CApplication(const CApplication&) = delete;
    CApplication& operator=(const CApplication&) = delete;
    ~CApplication();

    // Sets up the data folder, the world, the window, the renderer, the input and the interface, and
    // seeds the shared random generator (from the system's entropy without --seed; the seed is logged so
    // that --seed replays the run); false (logged) when something cannot be made. A window given
    // here replaces the one the options ask for (tests act on a headless window by hand); so does an
    // input source, and no scripted player runs then (tests play by hand).
    bool Start(std::unique_ptr<Platform::IWindow> window = nullptr,
               std::unique_ptr<Platform::IInputSource> input = nullptr);
    // Runs frames until the loop ends, then quits. Returns the exit code.
    int Run();

    // The world lives from Start to the end of the application, the window from Start to the end of Run.
    Platform::CWorld& World() { return *m_world; }
    Platform::IWindow& Window() { return *m_window; }
    // From Start to the end of Run.
    Platform::IGraphicsDevice& GraphicsDevice() { return *m_device; }
    Platform::CUiSystem& UiSystem() { return *m_ui; }
    uint64_t FramesRun() const { return m_framesRun; }

private:
    // False (logged with every folder looked in) when the designer data is nowhere to be found.
    static bool FindResourcesFolder();
    // Made when missing, writable, and used by no other game; false (logged) otherwise.
    bool SetUpDataFolder();
    // Audio, the game's content and the start scene.
    void StartGame();
    std::unique_ptr<Platform::IWindow> OpenWindow() const;
    bool HasGlContext() const;
    bool SetUpRenderer();
    // The window's input, or the scripted player's, for the game and the interface.
    void SetUpInput(std::unique_ptr<Platform::IInputSource> input);
    bool SetUpInterface();
    // The store page, the screen capture and the share sheet for the game, windowed or headless.
    void SetUpDesktopApps();
    void ClearDesktopApps();
    bool TakeScreenshot();
    bool HandleAppEvents();  // false once the window asked to quit
    double NextFrameSeconds();
    // Holds a windowed frame until the quality setting's frame rate allows the next.
    void WaitForFrameCap() const;
    void RenderSilentAudio(double frameSeconds);
    void Quit();

    SAppOptions m_options;
    // Held for the whole run, so a second game on the same folder stops at its start.
    std::unique_ptr<Platform::CFolderLock> m_dataFolderLock;
    std::FILE* m_autoplayOut;
    std::unique_ptr<Platform::CWorld> m_world;
    std::unique_ptr<Platform::IWindow> m_window;
    std::unique_ptr<Platform::CAudioDevice> m_audio;
    std::unique_ptr<Platform::IInputSource> m_input;  // the window's, or the scripted player's
    std::unique_ptr<CAutoplayDriver> m_autoplay;
    std::unique_ptr<Platform::IGraphicsDevice> m_device;
    std::unique_ptr<Platform::CRenderSystem> m_renderSystem;
    std::unique_ptr<Platform::IUiRenderer> m_uiRenderer;
    std::unique_ptr<Platform::CUiSystem> m_ui;
    std::unique_ptr<CUiSystemRaycaster> m_uiRaycaster;
    std::unique_ptr<Platform::IUrlOpener> m_urls;
    std::unique_ptr<Platform::IShareSheet> m_shareSheet;
    std::unique_ptr<Platform::IScreenCapture> m_screenCapture;  // reads the graphics device
    uint64_t m_framesRun = 0;
    std::chrono::steady_clock::time_point m_lastFrame;  // windowed runs only
    double m_silentAudioFrames = 0.0;                   // not yet rendered, below one frame
};
}  // namespace Pexora
