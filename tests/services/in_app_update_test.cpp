/*
 * Runs CInAppUpdate against a fake store whose answers the test releases by hand, and checks what
 * is started, logged, written to the analytics file and passed to the completion handler. SRig
 * wires one run together: it installs the store, initializes the component and steps the world so
 * that waiting flows can move on. A flow first waits for the store's update info, then for the
 * final status of the update it started. The last two tests do without the rig, to cover the
 * desktop's own store and a component that was not initialized.
 */
#include "services/in_app_update.h"

#include <gtest/gtest.h>

#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "platform/object/world.h"
#include "platform/services/device_services.h"
#include "platform/services/file_analytics_service.h"
#include "platform/services/services.h"
#include "tests/common/log_capture.h"
#include "tests/common/temp_storage.h"

namespace
{
using Pexora::CInAppUpdate;
using Platform::EAppUpdateStatus;
using Platform::EAppUpdateType;
using Platform::EUpdateAvailability;
using Platform::SAppUpdateInfo;
using Platform::SAppUpdateInfoResult;

const std::string kStartLine = R"({"event":"InAppUpdate","parameters":{"Info":"Start"}})";
const std::string kDoneLine = R"({"event":"InAppUpdate","parameters":{"Info":"Done"}})";

// A store that answers what the test says and holds every update it is asked for until the test
// ends it.
class CFakeStore final : public Platform::IAppUpdateService
{
public:
    Platform::CTask<SAppUpdateInfoResult> RequestUpdateInfo() override { return InfoAnswer; }
    Platform::CTask<EAppUpdateStatus> StartUpdate(const SAppUpdateInfo&, EAppUpdateType type) override
    {
        StartedTypes.push_back(type);
        return Update;
    }
    void CompleteUpdate() override { ++Completions; }

    // Tests that use the info call this before TryUpdate, so the flow finds its answer ready. The
    // Update task is completed later, after StartUpdate has handed it out, so the returned task
    // and the member must share one result.
    void Answer(SAppUpdateInfoResult result) { InfoAnswer.SetResult(std::move(result)); }

    Platform::CTask<SAppUpdateInfoResult> InfoAnswer;
    Platform::CTask<EAppUpdateStatus> Update;
    std::vector<EAppUpdateType> StartedTypes;
    int Completions = 0;
};

// Builds a successful answer that carries info. The two failing shapes, no success and success
// without info, are written out in the case tables instead.
SAppUpdateInfoResult Info(EUpdateAvailability availability, bool flexibleAllowed = true)
{
    return {true, SAppUpdateInfo{availability, flexibleAllowed, true}};
}

// One run of the game with its own data folder, the fake store and the update component.
struct SRig
{
    // The members are built before this body runs, so the component already exists here. Init
    // comes last because the fake store has to be installed by the time the component may look for
    // it.
    SRig()
    {
        Platform::CServices::Reset();
        Platform::CDeviceServices::Reset();
        Platform::CDeviceServices::Install(&Store);
        Update->Init();
    }
    // This body runs before the members are destroyed, so the registry is reset while Store still
    // exists.
    ~SRig()
    {
        Platform::CDeviceServices::Reset();
        Platform::CServices::Reset();
    }

    // Starts a flow and lets a few frames run; the handler's calls are recorded.
    void TryUpdate(bool flexible)
    {
        // The handler writes into this rig through the captured pointer, so the rig must stay
        // where it is until the flow has ended.
        Update->TryUpdate(flexible, [this](bool result) { Completions.push_back(result); });
        Frames();
    }
    void Frames(int count = 3)
    {
        for (int i = 0; i < count; ++i)
            World.Step(1.0 / 60.0);
    }
    static std::vector<std::string> UpdateEvents()
    {
        // Reads the file under the current data folder. If no event was ever written the file
        // cannot be opened, the loop does not run and the result is empty, which is what the tests
        // without events expect.
        std::vector<std::string> lines;
        std::ifstream in(Platform::CFileAnalyticsService::FilePath());
        for (std::string line; std::getline(in, line);)
            if (line.find("InAppUpdate") != std::string::npos)
                lines.push_back(line);
        return lines;
    }

    PexoraTest::CTempStorage Storage;
    CFakeStore Store;
    Platform::CWorld World;
    // Declared after World because its initializer creates the object there; the world owns the
    // component and this is a plain pointer to it.
    CInAppUpdate* Update = World.CreateObject("InAppUpdate").AddComponent<CInAppUpdate>();
    std::vector<bool> Completions;
    PexoraTest::CLogCapture Log;
};

TEST(InAppUpdateTest, TheImmediateFlowFollowsTheStoresAvailability)
{
    struct SCase
    {
        const char* Name;
        SAppUpdateInfoResult Answer;
        std::optional<std::string> Error;  // none: the update starts
    };
    // Success is checked before the info: the unsuccessful case has no info either, yet its
    // message ends in False, and only a successful answer without info gives the null message.
    const SCase cases[] = {
        {"not available", Info(EUpdateAvailability::UpdateNotAvailable),
         "App update failed UpdateNotAvailable"},
        {"unknown", Info(EUpdateAvailability::Unknown), "App update failed Unknown"},
        {"unsuccessful", {false, std::nullopt}, "App update failed False"},
        {"no info", {true, std::nullopt}, "App update failed appUpdateInfoResult is null"},
        {"available", Info(EUpdateAvailability::UpdateAvailable), std::nullopt},
        {"in progress", Info(EUpdateAvailability::DeveloperTriggeredUpdateInProgress), std::nullopt},
    };
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(c.Name);
        SRig rig;
        rig.Store.Answer(c.Answer);
        rig.TryUpdate(false);
        if (c.Error)
        {
            EXPECT_EQ(rig.Log.Lines(Platform::ELogLevel::Error), std::vector<std::string>{*c.Error});
            EXPECT_TRUE(rig.Store.StartedTypes.empty());
            EXPECT_TRUE(rig.UpdateEvents().empty());
            // One element with the value false, so the handler has run exactly once. An empty list
            // would mean that the flow is still waiting.
            EXPECT_EQ(rig.Completions, std::vector<bool>{false});
            continue;
        }
        // Both events go out while the store's screen is still up.
        EXPECT_EQ(rig.Store.StartedTypes, std::vector<EAppUpdateType>{EAppUpdateType::Immediate});
        EXPECT_EQ(rig.UpdateEvents(), (std::vector<std::string>{kStartLine, kDoneLine}));
        EXPECT_TRUE(rig.Completions.empty());
        // Only the end of the store's update releases the handler, which gets false here. A
        // canceled update is not logged as an error.
        rig.Store.Update.SetResult(EAppUpdateStatus::Canceled);
        rig.Frames();
        EXPECT_EQ(rig.Completions, std::vector<bool>{false});
        EXPECT_TRUE(rig.Log.Lines().empty());
    }
}

TEST(InAppUpdateTest, TheFlexibleFlowDownloadsInTheBackgroundOrSaysWhyNot)
{
    struct SCase
    {
        const char* Name;
        SAppUpdateInfoResult Answer;
        std::optional<EAppUpdateStatus> FinalStatus;  // none: the update is never started
        std::vector<std::string> Logs;
        bool Completes;
    };
    // A downloaded update is the one case that does not call the handler; it raises the ready
    // event instead. Missing info and an unavailable update end without a log line, unlike in the
    // immediate flow, but still call the handler.
    const SCase cases[] = {
        {"downloaded", Info(EUpdateAvailability::UpdateAvailable), EAppUpdateStatus::Downloaded, {}, false},
        {"failed",
         Info(EUpdateAvailability::UpdateAvailable),
         EAppUpdateStatus::Failed,
         {"App update failed - status Failed"},
         true},
        {"not allowed",
         Info(EUpdateAvailability::UpdateAvailable, false),
         std::nullopt,
         {"App update failed - not allowed False"},
         true},
        {"unsuccessful", {false, std::nullopt}, std::nullopt, {"App update failed False"}, true},
        {"not available", Info(EUpdateAvailability::UpdateNotAvailable), std::nullopt, {}, true},
        {"no info", {true, std::nullopt}, std::nullopt, {}, true},
    };
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(c.Name);
        SRig rig;
        int readyToInstall = 0;
        rig.Update->OnFlexibleUpdateReadyToInstall.AddListener(
            VelmoEngine::CAction<>::Keyed(&readyToInstall, [&readyToInstall] { ++readyToInstall; }));
        rig.Store.Answer(c.Answer);
        rig.TryUpdate(true);
        if (c.FinalStatus)
        {
            EXPECT_EQ(rig.Store.StartedTypes, std::vector<EAppUpdateType>{EAppUpdateType::Flexible});
            // More frames with the update unfinished show that the ready event depends on the
            // final status and not on time passing.
            rig.Frames();
            EXPECT_EQ(readyToInstall, 0);  // still downloading
            rig.Store.Update.SetResult(*c.FinalStatus);
            rig.Frames();
        }
        else
            EXPECT_TRUE(rig.Store.StartedTypes.empty());
        // The flexible flow reports its failures at Info level, where the immediate flow uses
        // Error, so both levels are checked.
        EXPECT_EQ(rig.Log.Lines(Platform::ELogLevel::Info), c.Logs);
        EXPECT_TRUE(rig.Log.Lines(Platform::ELogLevel::Error).empty());
        // An empty optional compares unequal to Downloaded, so the cases that never start an
        // update expect 0 here.
        EXPECT_EQ(readyToInstall, c.FinalStatus == EAppUpdateStatus::Downloaded ? 1 : 0);
        EXPECT_EQ(rig.Completions, c.Completes ? std::vector<bool>{false} : std::vector<bool>{});
        EXPECT_TRUE(rig.UpdateEvents().empty());
    }
}

TEST(InAppUpdateTest, AFlexibleRequestForAnUpdateAlreadyRunningGoesOnInTheStoresScreen)
{
    SRig rig;
    // This availability overrides the requested type: TryUpdate(true) starts an Immediate update
    // and writes the Start and Done events, which the flexible flow does not do.
    rig.Store.Answer(Info(EUpdateAvailability::DeveloperTriggeredUpdateInProgress));
    rig.TryUpdate(true);
    EXPECT_EQ(rig.Store.StartedTypes, std::vector<EAppUpdateType>{EAppUpdateType::Immediate});
    EXPECT_EQ(rig.UpdateEvents(), (std::vector<std::string>{kStartLine, kDoneLine}));
    rig.Store.Update.SetResult(EAppUpdateStatus::Installed);
    rig.Frames();
    // Even an installed update passes false to the handler, just as a canceled one does.
    EXPECT_EQ(rig.Completions, std::vector<bool>{false});
}

TEST(InAppUpdateTest, ADownloadedUpdateIsInstalledOnRequest)
{
    SRig rig;
    // No flow has run before this call; the request goes straight to the store's CompleteUpdate.
    rig.Update->TryFinishFlexibleUpdate();
    EXPECT_EQ(rig.Store.Completions, 1);
}

TEST(InAppUpdateTest, TheDesktopStoreNeverHasAnUpdate)
{
    PexoraTest::CTempStorage storage;
    Platform::CServices::Reset();
    Platform::CDeviceServices::Reset();
    Platform::CWorld world;
    PexoraTest::CLogCapture log;
    CInAppUpdate* update = world.CreateObject("InAppUpdate").AddComponent<CInAppUpdate>();
    update->Init();
    // The flow ends in an error, a path on which a handler would be called, so a null handler has
    // to be accepted.
    update->TryUpdate(false, nullptr);
    for (int i = 0; i < 3; ++i)
        world.Step(1.0 / 60.0);
    EXPECT_EQ(log.Lines(Platform::ELogLevel::Error),
              std::vector<std::string>{"App update failed UpdateNotAvailable"});
    EXPECT_TRUE(SRig::UpdateEvents().empty());
}

TEST(InAppUpdateTest, ACheckBeforeInitFailsAtOnceWithAMessage)
{
    Platform::CWorld world;
    PexoraTest::CLogCapture log;
    CInAppUpdate* update = world.CreateObject("InAppUpdate").AddComponent<CInAppUpdate>();
    std::vector<bool> completions;
    // The world is not stepped after this call, so both the handler and the error message must
    // come from within TryUpdate itself.
    update->TryUpdate(false, [&completions](bool result) { completions.push_back(result); });
    EXPECT_EQ(completions, std::vector<bool>{false});
    EXPECT_EQ(log.Lines(Platform::ELogLevel::Error).size(), 1u);
}
}  // namespace
