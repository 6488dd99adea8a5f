/*
 * Builds the game's parts in order, runs the frame loop and takes everything down again. Start has
 * to succeed before Run is called, and its steps build on earlier ones: the renderer depends on
 * the window's type, the interface on the input and its own renderer. Game code reaches the input,
 * the raycaster and the desktop services through raw pointers in the shared SGamePlatform, while
 * this class owns the objects behind them. Quit therefore clears those slots before it frees the
 * objects, and the destructor does the same for an application that never got that far.
 */
#include "app/application.h"

#include <cmath>
#include <cstdio>
#include <random>
#include <thread>

#include "app/quit_signals.h"
#include "game/model/systems/game_platform.h"
#include "game/root/game_content.h"
#include "platform/audio/audio_device.h"
#include "platform/audio/silent_audio_backend.h"
#include "platform/core/data_folder.h"
#include "platform/core/format.h"
#include "platform/core/log.h"
#include "platform/core/quit_request.h"
#include "platform/core/random.h"
#include "platform/device/graphics_settings.h"
#include "platform/files/resource_files.h"
#include "platform/files/storage.h"
#include "platform/render3d/gl_graphics_device.h"
#include "platform/render3d/null_graphics_device.h"
#include "platform/render3d/png_writer.h"
#include "platform/render3d/screen_capture.h"
#include "platform/ui_render/gl_ui_renderer.h"
#include "platform/ui_render/null_ui_renderer.h"
#include "platform/window/headless_window.h"
#include "platform/window/sdl_desktop_apps.h"
#include "platform/window/sdl_window.h"

namespace Pexora
{
namespace
{
// The one place a seed reaches the shared random generator. A seed drawn from the system's entropy is
// also told on stderr, since the console shows no info lines: it is what --seed needs to replay the run.
void SeedSharedRandom(uint32_t seed, bool drawn)
{
    Platform::CRandom::Shared().Seed(seed);
    Platform::CLog::Info(Platform::Format("Random seed {0}", seed));
    if (drawn)
        std::fprintf(stderr, "pexora: random seed %u (--seed %u plays this run again)\n", seed, seed);
}
}  // namespace

CApplication::CApplication(SAppOptions options, std::FILE* autoplayOut)
    : m_options(std::move(options)), m_autoplayOut(autoplayOut)
{
}

CApplication::~CApplication()
{
    // A run that never reached Quit leaves no pointer behind in the game's slots.
    SGamePlatform& platform = SGamePlatform::Get();
    // Compared first, so that a slot another owner has filled since is left alone.
    if (platform.Input == m_input.get())
        platform.Input = nullptr;
    if (platform.UiRaycaster == m_uiRaycaster.get())
        platform.UiRaycaster = nullptr;
    ClearDesktopApps();
}

bool CApplication::Start(std::unique_ptr<Platform::IWindow> window,
                         std::unique_ptr<Platform::IInputSource> input)
{
    if (!FindResourcesFolder() || !SetUpDataFolder())
        return false;
    m_world = std::make_unique<Platform::CWorld>();
    m_window = window ? std::move(window) : OpenWindow();
    if (!m_window || !SetUpRenderer())
        return false;
    SetUpInput(std::move(input));
    if (!SetUpInterface())
        return false;
    SetUpDesktopApps();
    // Without a seed every player would draw the same profile seed and the same challenges.
    SeedSharedRandom(m_options.Seed ? *m_options.Seed : std::random_device{}(), !m_options.Seed);
    Platform::CLog::Info(Platform::Format("Pexora {0} started, data folder {1}", PEXORA_VERSION,
                                          Platform::CDataFolder::Get().string()));
    // Comes last, once the generator is seeded and the SGamePlatform slots are filled, so scene
    // code finds both ready.
    StartGame();
    return true;
}

void CApplication::StartGame()
{
    // Drops a request left by an earlier run in this process, which would end Run before its first
    // frame. It comes before the scene loads, so a request made during loading still counts.
    Platform::CQuitRequest::Clear();
    if (Platform::CAudioDevice::Current() == nullptr)  // a test may bring its own
    {
        Platform::SAudioDeviceDef audio;
        if (m_options.Headless)
            audio.Backend = Platform::EAudioBackend::Silent;
        m_audio = std::make_unique<Platform::CAudioDevice>(audio);
    }
    RegisterGameContent();
    m_world->SetActiveScene(*m_world->LoadScene(kStartSceneName, true));
}

bool CApplication::FindResourcesFolder()
{
    if (Platform::CResourceFiles::Find())
        return true;
    std::string searched;
    for (const std::filesystem::path& folder : Platform::CResourceFiles::SearchedFolders())
        searched += (searched.empty() ? "" : ", ") + folder.string();
    Platform::CLog::Error(Platform::Format("Resources folder not found; looked in {0}", searched));
    return false;
}

bool CApplication::SetUpDataFolder()
{
    std::filesystem::path folder = m_options.DataDir;
    if (folder.empty())
        folder = Platform::CDataFolder::UserDefault(Platform::CDataFolder::kOrganisation,
                                                    Platform::CDataFolder::kApplication);
    if (folder.empty() || !Platform::CDataFolder::Set(folder))
        return false;
    // A game that cannot save would lose every minute played.
    if (!Platform::CStorage::CanWriteIn(folder))
    {
        Platform::CLog::Error(Platform::Format("The data folder {0} cannot be written", folder.string()));
        return false;
    }
    m_dataFolderLock = Platform::CFolderLock::TryAcquire(folder);
    return m_dataFolderLock != nullptr;
}

std::unique_ptr<Platform::IWindow> CApplication::OpenWindow() const
{
    if (m_options.Headless)
        return std::make_unique<Platform::CHeadlessWindow>();
    return Platform::CSdlWindow::Create();
}

// Goes by the window's type rather than by Headless, so a headless window handed to Start gets the
// null renderers even when the options ask for a real one.
bool CApplication::HasGlContext() const
{
    return dynamic_cast<const Platform::CSdlWindow*>(m_window.get()) != nullptr;
}

bool CApplication::SetUpRenderer()
{
    // A real window has an OpenGL context to draw into; a headless one gets a device that draws nothing.
    if (HasGlContext())
    {
        // The quality setting caps the frame rate at the screen's rate or below.
        if (const int hertz = static_cast<const Platform::CSdlWindow&>(*m_window).RefreshRate(); hertz > 0)
            Platform::CGraphicsSettings::Get().SetScreenRefreshRate(hertz);
        m_device = Platform::CGlGraphicsDevice::Create();
    }
    else
        m_device = std::make_unique<Platform::CNullGraphicsDevice>();
    if (!m_device)
        return false;
    m_renderSystem = std::make_unique<Platform::CRenderSystem>(*m_world, *m_device);
    return true;
}

// An input source given by the caller wins over --autoplay, and --autoplay over the window. In the
// first case m_autoplay stays null, so --battles never ends the run.
void CApplication::SetUpInput(std::unique_ptr<Platform::IInputSource> input)
{
    if (input)
        m_input = std::move(input);
    else if (m_options.Autoplay)
    {
        // The driver keeps a reference to this source. Moving the unique_ptr into m_input leaves
        // the object where it is, so the reference stays good until Quit, which drops the driver
        // first.
        auto scripted = std::make_unique<Platform::CScriptedInputSource>(m_window->Size());
        m_autoplay = std::make_unique<CAutoplayDriver>(*m_world, *scripted,
                                                       m_options.Battles.value_or(UINT64_MAX), m_autoplayOut);
        m_input = std::move(scripted);
    }
    else
        m_input = std::make_unique<Platform::CWindowInputSource>(*m_window);
    SGamePlatform::Get().Input = m_input.get();
    // The handler reads m_input at each call, so the world must not be stepped after Quit has
    // reset it.
    m_world->AddPhaseHandler(Platform::EFramePhase::Input, [this] { m_input->Update(); });
}

bool CApplication::SetUpInterface()
{
    // Both renderers load the same font, so headless layout and hit tests match a windowed run's.
    if (HasGlContext())
        m_uiRenderer = Platform::CGlUiRenderer::Create(Platform::CUiResources::Load());
    else
        m_uiRenderer = std::make_unique<Platform::CNullUiRenderer>();
    if (!m_uiRenderer)
        return false;
    m_ui = std::make_unique<Platform::CUiSystem>(*m_world, *m_window, *m_input, *m_uiRenderer);
    m_uiRaycaster = std::make_unique<CUiSystemRaycaster>(*m_ui);
    SGamePlatform::Get().UiRaycaster = m_uiRaycaster.get();
    return true;
}

void CApplication::SetUpDesktopApps()
{
    // A windowed run hands the store page to the browser and the share picture to a local dialog.
    if (HasGlContext())
    {
        m_urls = std::make_unique<Platform::CSdlUrlOpener>();
        m_shareSheet = std::make_unique<Platform::CSdlShareSheet>();
        m_screenCapture = std::make_unique<Platform::CDeviceScreenCapture>(*m_device);
    }
    else
    {
        m_urls = std::make_unique<Platform::CHeadlessUrlOpener>();
        m_shareSheet = std::make_unique<Platform::CHeadlessShareSheet>();
        m_screenCapture = std::make_unique<Platform::CHeadlessScreenCapture>();
    }
    SGamePlatform& platform = SGamePlatform::Get();
    platform.Urls = m_urls.get();
    platform.ShareSheet = m_shareSheet.get();
    platform.ScreenCapture = m_screenCapture.get();
}

void CApplication::ClearDesktopApps()
{
    // Called by both Quit and the destructor, so it has to bear a second call: the slots are null
    // by then and stay so unless another owner filled them.
    SGamePlatform& platform = SGamePlatform::Get();
    if (platform.Urls == m_urls.get())
        platform.Urls = nullptr;
    if (platform.ShareSheet == m_shareSheet.get())
        platform.ShareSheet = nullptr;
    if (platform.ScreenCapture == m_screenCapture.get())
        platform.ScreenCapture = nullptr;
}

int CApplication::Run()
{
    // Lives until Run returns, so a SIGINT or SIGTERM that arrives during Quit still only sets the
    // flag and does not cut the shutdown short.
    const CQuitSignals quitSignals;
    // Starts the clock here so that the first frame's length leaves out the loading done in Start.
    m_lastFrame = std::chrono::steady_clock::now();
    bool screenshotFailed = false;
    // Without --frames there is no limit; --frames 0 runs no frame and goes straight to Quit.
    while (!m_options.Frames || m_framesRun < *m_options.Frames)
    {
        // A request made inside Step is normally seen here at the next round, after its own frame
        // has been presented and counted.
        if (CQuitSignals::Requested() || Platform::CQuitRequest::IsRequested())
            break;
        m_window->Poll();
        if (!HandleAppEvents())
            break;
        if (!m_options.Headless)
            Platform::CGraphicsSettings::Get().SetScreenSize(m_device->ScreenSize());
        const double frameSeconds = NextFrameSeconds();
        m_world->Step(frameSeconds);
        RenderSilentAudio(frameSeconds);
        // m_framesRun counts finished frames, so with --frames 60 the last one runs while it is
        // 59. The image is read before Present because a back buffer's contents are undefined
        // after a swap.
        const bool lastFrame = m_options.Frames && m_framesRun + 1 == *m_options.Frames;
        if (lastFrame && !m_options.Screenshot.empty())
            screenshotFailed = !TakeScreenshot();
        if (m_autoplay)
        {
            // Leaving here skips Present and the count, so the frame that reports the final battle
            // is missing from m_framesRun.
            m_autoplay->Update();
            if (m_autoplay->Finished())
                break;
        }
        m_window->Present();
        WaitForFrameCap();
        ++m_framesRun;
    }
    Quit();
    // Checked after Quit, so a request made while the world shuts down counts too. It outranks a
    // failed screenshot; a closed window or a signal alone gives kExitOk.
    if (Platform::CQuitRequest::IsRequested())
    {
        std::fprintf(stderr, "pexora: %s\n", Platform::CQuitRequest::Reason().c_str());
        return Platform::CQuitRequest::ExitCode();
    }
    return screenshotFailed ? kExitFailure : kExitOk;
}

bool CApplication::HandleAppEvents()
{
    for (const Platform::EAppEvent event : m_window->Events().AppEvents())
    {
        switch (event)
        {
            case Platform::EAppEvent::QuitRequest:
                return false;
            case Platform::EAppEvent::Pause:
                m_world->SendAppPause(true);
                break;
            case Platform::EAppEvent::Resume:
                m_world->SendAppPause(false);
                break;
            case Platform::EAppEvent::FocusLost:
                m_world->SendAppFocus(false);
                break;
            case Platform::EAppEvent::FocusGained:
                m_world->SendAppFocus(true);
                break;
            case Platform::EAppEvent::None:
                break;
        }
    }
    return true;
}

double CApplication::NextFrameSeconds()
{
    if (m_options.StepsFixed())
        return kHeadlessFrameSeconds;
    const auto now = std::chrono::steady_clock::now();
    const std::chrono::duration<double> elapsed = now - m_lastFrame;
    m_lastFrame = now;
    return elapsed.count();
}

void CApplication::WaitForFrameCap() const
{
    // Only real-time windowed frames are capped; fixed-step runs go as fast as they can.
    const int rate = Platform::CGraphicsSettings::Get().TargetFrameRate();
    // A rate of zero or less means no cap, and must leave before the division below.
    if (m_options.StepsFixed() || rate <= 0)
        return;
    // The deadline counts from the frame's start, not from now. At a rate of 60 a frame has about
    // 16.7 ms: 10 ms of work leaves 6.7 ms to sleep, and after 20 ms the deadline has passed and
    // the call returns at once.
    std::this_thread::sleep_until(m_lastFrame +
                                  std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                                      std::chrono::duration<double>(1.0 / rate)));
}

// Does nothing unless the current audio device has a silent backend. At a sample rate of 22050,
// for example, a 1/60 s step is worth 367.5 audio frames: the first call renders 367 and carries
// 0.5, the second reaches 368 and renders them all.
void CApplication::RenderSilentAudio(double frameSeconds)
{
    Platform::CAudioDevice* device = Platform::CAudioDevice::Current();
    Platform::CSilentAudioBackend* silent = device != nullptr ? device->SilentBackend() : nullptr;
    if (silent == nullptr)
        return;
    // The fraction of a frame left over is carried, so the sound keeps pace with the clock.
    m_silentAudioFrames += frameSeconds * silent->SampleRate();
    const double whole = std::floor(m_silentAudioFrames);
    m_silentAudioFrames -= whole;
    silent->Render(static_cast<size_t>(whole));
}

// False turns an otherwise good run's exit code into kExitFailure; the shutdown still goes
// through.
bool CApplication::TakeScreenshot()
{
    Platform::SImage image;
    if (!m_device->ReadPixels(nullptr, image))
    {
        Platform::CLog::Error("Screenshot: the window's image cannot be read");
        return false;
    }
    if (!Platform::WritePng(image, m_options.Screenshot))
        return false;
    Platform::CLog::Info(Platform::Format("Screenshot {0} x {1} saved to {2}", image.Width, image.Height,
                                          m_options.Screenshot));
    return true;
}

// Frees users before what they use. The world object itself stays until the destructor, so World()
// remains valid, while Window(), GraphicsDevice() and UiSystem() must not be called afterwards.
void CApplication::Quit()
{
    m_autoplay.reset();  // it listens to the arena, which the world's quit destroys
    m_world->Quit();     // the canvases go with it, before the interface system
    // Cleared only after the world has quit, so components can still use the input while they shut
    // down.
    SGamePlatform::Get().Input = nullptr;
    SGamePlatform::Get().UiRaycaster = nullptr;
    // Has to come before m_screenCapture.reset(): the slot is matched against that pointer, and
    // after the reset it would no longer match and would be left dangling.
    ClearDesktopApps();
    m_screenCapture.reset();
    m_uiRaycaster.reset();
    m_ui.reset();
    m_input.reset();  // the interface read it
    m_audio.reset();
    // The renderers' textures and buffers live in the window's context, so they go first.
    m_uiRenderer.reset();
    m_renderSystem.reset();
    m_device.reset();
    m_window.reset();
    Platform::CLog::Info(Platform::Format("Pexora quit after {0} frames", m_framesRun));
}
}  // namespace Pexora
