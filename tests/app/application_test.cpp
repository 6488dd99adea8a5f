/*
 * Runs a CApplication from start to shutdown and checks its exit code, frame count, world events,
 * log lines and files. The fixture supplies options that point into a scratch folder, and its
 * Start helper puts a recorder component into the world. Run then calls the recorder's Tick in
 * every frame, where a test's callback acts on the window, raises a signal or samples state.
 * Events land in the fixture's list and are compared after Run has returned.
 */
#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include <csignal>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/application.h"
#include "platform/audio/audio_device.h"
#include "platform/audio/audio_source.h"
#include "platform/camera/camera.h"
#include "platform/core/data_folder.h"
#include "platform/core/random.h"
#include "platform/render3d/placeholder_art.h"
#include "platform/window/headless_window.h"
#include "tests/app/scratch_folder.h"
#include "tests/common/gl_window.h"
#include "tests/common/log_capture.h"
#include "tests/common/png_reader.h"

namespace
{
using Pexora::CApplication;
using Pexora::SAppOptions;
using Platform::CHeadlessWindow;

// Records the application events it gets and runs a test's action in its Tick.
class CAppRecorder : public Platform::CComponent
{
public:
    // Keeps a reference to the list, so the list must outlive the world. The fixture's list does,
    // because each application is a local that is gone before the fixture.
    CAppRecorder(std::vector<std::string>& calls, std::function<void(uint64_t frame)> onTick)
        : m_calls(calls), m_onTick(std::move(onTick))
    {
    }

protected:
    // The frame number passed on is 1 in the first Tick of a run, so a callback that ends the run
    // in frame 30 leaves FramesRun at 30.
    void Tick() override
    {
        // Tests that only record events pass no action, and calling an empty std::function would
        // throw.
        if (m_onTick)
            m_onTick(World().Clock().FrameCount());
    }
    void OnTeardown() override { m_calls.push_back("OnTeardown"); }
    void OnAppPause(bool paused) override { m_calls.push_back(paused ? "OnAppPause(1)" : "OnAppPause(0)"); }
    void OnAppFocus(bool focused) override { m_calls.push_back(focused ? "OnAppFocus(1)" : "OnAppFocus(0)"); }
    void OnAppQuit() override { m_calls.push_back("OnAppQuit"); }

private:
    std::vector<std::string>& m_calls;
    std::function<void(uint64_t)> m_onTick;
};

class ApplicationTest : public ::testing::Test
{
protected:
    SAppOptions HeadlessOptions() const
    {
        SAppOptions options;
        options.Headless = true;
        options.DataDir = (scratch.Path() / "data").string();
        return options;
    }

    // Starts the application on a headless window the test acts on, with a recorder in its world.
    void Start(CApplication& app, std::function<void(uint64_t)> onTick = {})
    {
        auto headless = std::make_unique<CHeadlessWindow>();
        // Taken before the move, which empties the unique_ptr. The application then owns the
        // window, so this pointer is good only while that application keeps it.
        window = headless.get();
        ASSERT_TRUE(app.Start(std::move(headless)));
        app.World().CreateObject("Recorder").AddComponent<CAppRecorder>(calls, std::move(onTick));
    }

    PexoraTest::CScratchFolder scratch;
    CHeadlessWindow* window = nullptr;
    std::vector<std::string> calls;
};

TEST_F(ApplicationTest, FrameLimitRunsFixedFramesThenQuitsTheWorld)
{
    SAppOptions options = HeadlessOptions();
    options.Frames = 120;
    CApplication app(options);
    uint64_t ticks = 0;
    Start(app, [&](uint64_t) { ++ticks; });

    EXPECT_EQ(app.Run(), Pexora::kExitOk);

    EXPECT_EQ(app.FramesRun(), 120u);
    EXPECT_EQ(ticks, 120u);
    EXPECT_EQ(app.World().Clock().FrameCount(), 120u);
    // A headless run moves the clock by a fixed step and not by real time, so the total is known;
    // the tolerance covers floating-point rounding.
    EXPECT_NEAR(app.World().Clock().UnscaledTime(), 120 * CApplication::kHeadlessFrameSeconds, 1e-9);
    EXPECT_EQ(calls, (std::vector<std::string>{"OnAppQuit", "OnTeardown"}));
    EXPECT_TRUE(app.World().IsQuitting());
    // The application object still exists here, so it is Run that emptied the world, not the
    // destructor.
    EXPECT_EQ(app.World().ObjectCount(), 0u);
}

TEST_F(ApplicationTest, ZeroFramesStillQuitsTheWorld)
{
    SAppOptions options = HeadlessOptions();
    // Zero is a real limit and differs from leaving Frames unset, which runs until something ends
    // it.
    options.Frames = 0;
    CApplication app(options);
    Start(app);
    EXPECT_EQ(app.Run(), Pexora::kExitOk);
    EXPECT_EQ(app.FramesRun(), 0u);
    EXPECT_EQ(calls, (std::vector<std::string>{"OnAppQuit", "OnTeardown"}));
}

// The seed a start logs, and the shared generator's next draws right after it.
struct SStartedSeed
{
    std::string Logged;
    std::vector<uint32_t> Draws;
};

// Without --seed every player would get the same profile seed and the same first challenges.
TEST_F(ApplicationTest, WithoutASeedEachStartDrawsItsOwnAndLogsItForReplay)
{
    const auto start = [this](std::optional<uint32_t> seed)
    {
        SAppOptions options = HeadlessOptions();
        options.Frames = 0;
        options.Seed = seed;
        // Declared before the application so that it already listens when Start logs the seed.
        const PexoraTest::CLogCapture capture;
        CApplication app(options);
        Start(app);
        SStartedSeed started;
        for (const std::string& line : capture.Lines())
            if (line.starts_with("Random seed "))
                started.Logged = line.substr(std::string("Random seed ").size());
        Platform::CRandom draws = Platform::CRandom::Shared();
        for (int i = 0; i < 4; ++i)
            started.Draws.push_back(draws.NextUInt());
        app.Run();
        return started;
    };
    const SStartedSeed first = start(std::nullopt);
    const SStartedSeed second = start(std::nullopt);
    // Stops here on a missing line, because std::stoul below throws on an empty string.
    ASSERT_FALSE(first.Logged.empty());
    EXPECT_NE(first.Logged, second.Logged);
    EXPECT_NE(first.Draws, second.Draws);

    // Feeds the logged decimal text back as the seed, so the log line alone must be enough to
    // repeat the draws.
    const SStartedSeed replayed = start(static_cast<uint32_t>(std::stoul(first.Logged)));
    EXPECT_EQ(replayed.Logged, first.Logged);
    EXPECT_EQ(replayed.Draws, first.Draws);
}

// The actions made in Tick show up in the list like this: frame 2 gives pause on, frame 3 pause
// off and then focus lost, frame 4 focus back, and frame 5 quit followed by teardown. The closing
// frame still counts, hence five frames run.
TEST_F(ApplicationTest, WindowEventsReachTheWorldInOrderAndCloseEndsTheRun)
{
    CApplication app(HeadlessOptions());  // no frame limit: only the close ends it
    // The callback reads the fixture's window member when it runs, not when it is written here, so
    // it sees the pointer that Start sets.
    Start(app,
          [&](uint64_t frame)
          {
              switch (frame)
              {
                  case 2:
                      window->Minimise();
                      window->Minimise();  // still minimised: no second pause
                      break;
                  case 3:
                      window->Restore();
                      window->SetFocus(false);
                      break;
                  case 4:
                      window->SetFocus(true);
                      break;
                  case 5:
                      window->Close();
                      break;
                  default:
                      break;
              }
          });

    EXPECT_EQ(app.Run(), Pexora::kExitOk);

    EXPECT_EQ(app.FramesRun(), 5u);
    EXPECT_EQ(calls, (std::vector<std::string>{"OnAppPause(1)", "OnAppPause(0)", "OnAppFocus(0)",
                                               "OnAppFocus(1)", "OnAppQuit", "OnTeardown"}));
}

// Only its address matters: it marks which handler is installed.
void MarkerHandler(int) {}

TEST_F(ApplicationTest, StopSignalEndsAnEndlessRunAsAPlayerQuitting)
{
    for (const int signal : {SIGTERM, SIGINT})
    {
        SCOPED_TRACE(signal);
        // The fixture lives through both signals, so the first one's events would otherwise stay
        // in the list.
        calls.clear();
        // Installed before the application exists, so it is the handler the application has to put
        // back. The handler found here is kept for the end of the loop body.
        const auto before = std::signal(signal, MarkerHandler);
        CApplication app(HeadlessOptions());
        Start(app,
              [signal](uint64_t frame)
              {
                  if (frame == 30)
                      std::raise(signal);
              });

        EXPECT_EQ(app.Run(), Pexora::kExitOk);

        EXPECT_EQ(app.FramesRun(), 30u);
        EXPECT_EQ(calls, (std::vector<std::string>{"OnAppQuit", "OnTeardown"}));
        // One call does two jobs: it puts back the handler from before the test and returns the
        // one it replaces, which must be the marker again.
        EXPECT_EQ(std::signal(signal, before), MarkerHandler) << "the earlier handler is back after the run";
    }
}

TEST_F(ApplicationTest, SilentAudioKeepsPaceWithTheFrames)
{
    constexpr int kRate = 1000;
    // Not used by name after this, but declared before the application so that it outlives the
    // sources in its world.
    const Platform::CAudioDevice device({.Backend = Platform::EAudioBackend::Silent, .SampleRate = kRate});
    SAppOptions options = HeadlessOptions();
    options.Frames = 10;
    CApplication app(options);
    Platform::CAudioSource* source = nullptr;
    std::vector<bool> playing;  // at the start of each frame's Tick, from frame 2 on
    Start(
        app,
        [&](uint64_t frame)
        {
            if (frame > 1)
            {
                playing.push_back(source->IsPlaying());
                return;
            }
            source = app.World().CreateObject("Shot").AddComponent<Platform::CAudioSource>();
            // 0.1 s: six headless frames.
            source->SetClip(Platform::CAudioClip::FromFloat("Shot", 1, kRate, std::vector<float>(100, 0.5f)));
            source->Play();
        });

    EXPECT_EQ(app.Run(), Pexora::kExitOk);

    // Nine samples from frames 2 to 10. The clip starts in frame 1 and covers six frames, so
    // frames 2 to 6 find it playing and frames 7 to 10 find it over.
    EXPECT_EQ(playing, (std::vector<bool>{true, true, true, true, true, false, false, false, false}));
}

TEST_F(ApplicationTest, HeadlessRunNeedsNoVideo)
{
    SAppOptions options = HeadlessOptions();
    options.Frames = 3;
    CApplication app(options);
    ASSERT_TRUE(app.Start());
    EXPECT_EQ(app.Run(), Pexora::kExitOk);
    EXPECT_EQ(SDL_WasInit(SDL_INIT_VIDEO), 0u);
}

TEST_F(ApplicationTest, WindowedRunOpensAndClosesAWindow)
{
    if (!PexoraTest::CanOpenGlWindow())
        GTEST_SKIP() << "no OpenGL 3.3 context can be made here";
    SAppOptions options = HeadlessOptions();
    options.Headless = false;
    options.Frames = 10;
    CApplication app(options);
    ASSERT_TRUE(app.Start());
    // SDL_WasInit returns the bits of the mask that are initialised, so the full flag means video
    // is up and 0 means it is not.
    EXPECT_EQ(SDL_WasInit(SDL_INIT_VIDEO), static_cast<Uint32>(SDL_INIT_VIDEO));

    EXPECT_EQ(app.Run(), Pexora::kExitOk);

    EXPECT_EQ(app.FramesRun(), 10u);
    EXPECT_EQ(SDL_WasInit(SDL_INIT_VIDEO), 0u) << "the window is closed once the run ends";
}

TEST_F(ApplicationTest, HeadlessRunDrawsThroughANullDevice)
{
    SAppOptions options = HeadlessOptions();
    options.Frames = 3;
    CApplication app(options);
    // Overwritten in each Tick, before that frame draws: 0 in frame 1, 3 in frame 2 and 6 in frame
    // 3. The last frame's own draws are therefore not in it.
    int drawsBeforeLastFrame = 0;
    Start(app, [&](uint64_t /*frame*/) { drawsBeforeLastFrame = app.GraphicsDevice().DrawCallCount(); });
    app.World().CreateObject("Camera").AddComponent<Platform::CCamera>();
    Platform::CPlaceholderArt::DressCell(app.World().CreateObject("Cell"));
    EXPECT_EQ(app.Run(), Pexora::kExitOk);
    EXPECT_EQ(drawsBeforeLastFrame, 2 * 3) << "three renderers in each of the two frames before";
}

// After the last frame the window's image is saved, with what the world drew in it.
TEST_F(ApplicationTest, ScreenshotRunSavesTheWindowsImage)
{
    if (!PexoraTest::CanOpenGlWindow())
        GTEST_SKIP() << "no OpenGL 3.3 context can be made here";
    SAppOptions options = HeadlessOptions();
    options.Headless = false;
    options.Frames = 3;
    options.Screenshot = (scratch.Path() / "shot.png").string();
    CApplication app(options);
    ASSERT_TRUE(app.Start());
    auto* camera = app.World().CreateObject("Camera").AddComponent<Platform::CCamera>();
    camera->Transform().SetPosition({0.0f, 3.0f, -4.0f});
    camera->Transform().LookAt({0.0f, 0.3f, 0.0f});
    Platform::CPlaceholderArt::DressTile(app.World().CreateObject("Tile"), Platform::EArtArena::Garden,
                                         Platform::EArtTile::Ground, 0);
    Platform::CPlaceholderArt::DressUnit(app.World().CreateObject("Ant"), Platform::EArtFamily::Melee, 3,
                                         Platform::EArtTeam::Player);

    EXPECT_EQ(app.Run(), Pexora::kExitOk);
    const auto image = PexoraTest::ReadPng(options.Screenshot);
    ASSERT_TRUE(image) << "a PNG file";
    // The options name no size, so these numbers pin the window size the application picks itself.
    EXPECT_EQ(image->Width, 540);
    EXPECT_EQ(image->Height, 960);
    EXPECT_GT(PexoraTest::CountColours(*image), 10u) << "not blank";
}

TEST_F(ApplicationTest, ScreenshotThatCannotBeWrittenFailsTheRun)
{
    if (!PexoraTest::CanOpenGlWindow())
        GTEST_SKIP() << "no OpenGL 3.3 context can be made here";
    SAppOptions options = HeadlessOptions();
    options.Headless = false;
    options.Frames = 1;
    // The folder named missing is never made, so the picture has nowhere to go. Start still
    // succeeds, because the file is written only after the last frame.
    options.Screenshot = (scratch.Path() / "missing" / "shot.png").string();
    PexoraTest::CLogCapture log;
    CApplication app(options);
    ASSERT_TRUE(app.Start());
    EXPECT_EQ(app.Run(), Pexora::kExitFailure);
    EXPECT_TRUE(log.Contains("could not be written"));
}

TEST_F(ApplicationTest, DataFolderIsMadeWhenMissing)
{
    SAppOptions options = HeadlessOptions();
    options.DataDir = (scratch.Path() / "saves" / "player").string();
    CApplication app(options);
    ASSERT_TRUE(app.Start());
    EXPECT_TRUE(std::filesystem::is_directory(options.DataDir));
    EXPECT_EQ(Platform::CDataFolder::Get(), options.DataDir);
}

TEST_F(ApplicationTest, DataFolderDefaultsToTheUsersFolderForTheGame)
{
    // SDL finds the user's data home through XDG_DATA_HOME.
    const char* previous = std::getenv("XDG_DATA_HOME");
    // Copied because setenv may invalidate the pointer that getenv returned.
    const std::string saved = previous ? previous : "";
    setenv("XDG_DATA_HOME", scratch.Path().c_str(), 1);
    SAppOptions options = HeadlessOptions();
    options.DataDir.clear();
    CApplication app(options);
    const bool started = app.Start();
    // Put back before any assertion can leave the test, so later tests see the old environment. A
    // variable that was not set is removed, not set to empty.
    previous ? setenv("XDG_DATA_HOME", saved.c_str(), 1) : unsetenv("XDG_DATA_HOME");

    ASSERT_TRUE(started);
    // Compares the folders on disk and not their spelling, so a trailing slash in the stored path
    // does not matter.
    EXPECT_TRUE(
        std::filesystem::equivalent(Platform::CDataFolder::Get(), scratch.Path() / "Velmo" / "Pexora"));
}

TEST_F(ApplicationTest, UnusableDataFolderStopsTheStartWithAMessage)
{
    const auto blocker = scratch.Path() / "file";
    // The temporary stream closes at the end of the statement, so the file is on disk before
    // Start. A folder cannot be made below a regular file, whatever the user's rights.
    std::ofstream(blocker) << "not a folder";
    SAppOptions options = HeadlessOptions();
    options.DataDir = (blocker / "data").string();
    PexoraTest::CLogCapture log;
    CApplication app(options);

    EXPECT_FALSE(app.Start());
    EXPECT_EQ(log.Lines(Platform::ELogLevel::Error).size(), 1u);
    EXPECT_TRUE(log.Contains("Data folder " + options.DataDir + " cannot be made"));
}
}  // namespace
