#include "engine/foundation/services/notifications.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/foundation/config/config_velmo.h"
#include "engine/foundation/services/notification_provider_extended.h"
#include "engine/foundation/services/notification_provider_native.h"
#include "platform/object/world.h"
#include "platform/services/device_services.h"
#include "platform/services/notification_record.h"
#include "platform/time/wall_clock.h"
#include "tests/common/log_capture.h"
#include "tests/common/temp_storage.h"

namespace
{
using namespace VelmoEngine;
using Platform::CNotificationRecordFile;

// Fixed clock values make fire times exact. The offset is two hours, so a time in local seconds
// differs from the UTC one by 7200.
constexpr int64_t kNowUtc = 1'700'000'000;
constexpr int64_t kLocalOffset = 7200;

// Both desktop schedulers record into a fresh data folder, at a fixed time, with the engine's logs
// off unless a test turns them on.
class NotificationsTest : public ::testing::Test
{
protected:
    NotificationsTest()
    {
        Platform::CDeviceServices::Reset();
        Platform::CWallClock::Install(&m_clock);
        SetEngineLogs(false);
    }
    ~NotificationsTest() override
    {
        // The installed clock is a member of this fixture, so it has to be taken out before the
        // members are destroyed.
        Platform::CWallClock::Install(nullptr);
        Platform::CDeviceServices::Reset();
        CConfigVelmo::CreateInstance();  // back to the game's own asset
    }

    // Replaces the whole config instance with a new one in which just this switch is set; the
    // instance takes ownership.
    static void SetEngineLogs(bool enabled)
    {
        auto config = std::make_unique<CConfigVelmo>();
        config->EnableLogs = enabled;
        CConfigVelmo::SetInstance(std::move(config));
    }

    PexoraTest::CTempStorage m_storage;
    Platform::CFakeWallClock m_clock{kNowUtc, kLocalOffset};
    PexoraTest::CLogCapture m_log;
};

// Records what reaches it, into a shared journal.
class CJournalProvider : public CNotificationProvider
{
public:
    // The journal is held by reference and has to outlive the provider. The name tells apart
    // providers that write to the same journal.
    CJournalProvider(std::string name, std::vector<std::string>& journal)
        : m_name(std::move(name)), m_journal(journal)
    {
    }
    void SetNotification(const CNotificationData& data, int id, int trigger) override
    {
        // Gives lines such as "second set 5 in 30 Title: T, Text: X": name, id, trigger in
        // seconds, then the data's own text.
        m_journal.push_back(m_name + " set " + std::to_string(id) + " in " + std::to_string(trigger) + " " +
                            data.ToString());
    }
    void RequestAuthorization(Platform::CComponent&) override { m_journal.push_back(m_name + " authorise"); }
    void CancelAllNotifications() override { m_journal.push_back(m_name + " cancel"); }
    void OnAppFocus(bool hasFocus) override
    {
        m_journal.push_back(m_name + " focus " + (hasFocus ? "on" : "off"));
    }

private:
    std::string m_name;
    std::vector<std::string>& m_journal;
};
// The two journals behave alike and differ only in type, because the registry tells its providers
// apart by type.
class CFirstJournal final : public CJournalProvider
{
    using CJournalProvider::CJournalProvider;
};
class CSecondJournal final : public CJournalProvider
{
    using CJournalProvider::CJournalProvider;
};

TEST_F(NotificationsTest, TheNativeProviderRegistersTheGamesChannelWhenMade)
{
    // Making the provider is enough to record the channel; no notification has been sent at this
    // point.
    CNotificationProviderNative provider(1, 1, 1, 1);
    const Platform::SNotificationRecord record = CNotificationRecordFile::Read();
    ASSERT_EQ(record.Channels.size(), 1u);
    const Platform::SNotificationChannel& channel = record.Channels[0];
    EXPECT_EQ(channel.Id, "channel_id");
    EXPECT_EQ(channel.Name, "Default Channel");
    EXPECT_EQ(channel.Description, "Generic notifications");
    EXPECT_EQ(channel.Importance, 3);
    EXPECT_TRUE(channel.ShowBadge);
    EXPECT_TRUE(channel.EnableVibration);
    EXPECT_FALSE(channel.EnableLights);
    EXPECT_FALSE(channel.CanBypassDnd);
    EXPECT_TRUE(channel.VibrationPattern.empty());
    EXPECT_TRUE(m_log.Lines().empty());
}

TEST_F(NotificationsTest, TheNativeProviderSendsItsDataOnTheChannelAtLocalTime)
{
    // The four arguments come back below as the notification's colour. One half and one quarter
    // are exact as floats, so the arrays can be compared with ==.
    CNotificationProviderNative provider(1, 0.5f, 0.25f, 1);
    provider.SetNotification(CNotificationDataNative("Ants", "are waiting", "icon_large"), 7, 3600);
    provider.SetNotification(CNotificationDataNative("Again", "", ""), 8, 60);

    const Platform::SNotificationRecord record = CNotificationRecordFile::Read();
    ASSERT_EQ(record.Native.size(), 2u);
    const Platform::SRecordedNativeNotification& sent = record.Native[0];
    EXPECT_EQ(sent.Id, 7);
    EXPECT_EQ(sent.ChannelId, "channel_id");
    EXPECT_EQ(sent.Notification.Title, "Ants");
    EXPECT_EQ(sent.Notification.Text, "are waiting");
    // The small icon is not part of the data passed in; the provider supplies it itself.
    EXPECT_EQ(sent.Notification.SmallIcon, "icon_small");
    EXPECT_EQ(sent.Notification.LargeIcon, "icon_large");
    // The native scheduler is given local time: 1,700,000,000 + 7,200 + 3,600 = 1,700,010,800.
    EXPECT_EQ(sent.Notification.FireTimeLocalSeconds, kNowUtc + kLocalOffset + 3600);
    EXPECT_EQ(sent.Notification.Number, 1);
    EXPECT_EQ(sent.Notification.Color, (std::array<float, 4>{1, 0.5f, 0.25f, 1}));
    EXPECT_EQ(record.Native[1].Notification.LargeIcon, "");
    // The two providers keep separate lists in the same record, and a native notification leaves
    // the other list empty.
    EXPECT_TRUE(record.Scheduled.empty());
}

TEST_F(NotificationsTest, TheExtendedProviderPassesLayoutAndSoundOnlyWhenNamed)
{
    struct SCase
    {
        const char* Layout;
        const char* Sound;
        // A layout or sound with an empty name has no key here at all, rather than a key with an
        // empty value.
        std::map<std::string, std::string> UserData;
    };
    const SCase cases[] = {
        {"notification_need",
         "notification_sound",
         {{"layout", "notification_need"}, {"sound", "notification_sound"}}},
        {"notification_need", "", {{"layout", "notification_need"}}},
        {"", "notification_sound", {{"sound", "notification_sound"}}},
        {"", "", {}},
    };
    // One provider serves all the cases, so the record grows and the newest entry is the last one.
    CNotificationProviderExtended provider;
    int id = 10;
    for (const SCase& c : cases)
    {
        provider.SetNotification(CNotificationDataExtended("Title", "Text", c.Layout, c.Sound), id, 120);
        // The record is a copy of what was stored at the time of the call, so it has to be read
        // again after each notification.
        const Platform::SNotificationRecord record = CNotificationRecordFile::Read();
        ASSERT_FALSE(record.Scheduled.empty());
        const Platform::SRecordedScheduledNotification& scheduled = record.Scheduled.back();
        EXPECT_EQ(scheduled.Notification.Id, id) << c.Layout << "/" << c.Sound;
        EXPECT_EQ(scheduled.Notification.Title, "Title");
        EXPECT_EQ(scheduled.Notification.Text, "Text");
        EXPECT_EQ(scheduled.Notification.DelaySeconds, 120);
        // This scheduler works in UTC, without the local offset that the native one adds:
        // 1,700,000,000 + 120.
        EXPECT_EQ(scheduled.FireTimeUtcSeconds, kNowUtc + 120);
        EXPECT_EQ(scheduled.Notification.UserData, c.UserData) << c.Layout << "/" << c.Sound;
        ++id;
    }
    EXPECT_TRUE(m_log.Lines().empty());
}

TEST_F(NotificationsTest, EachProviderRefusesTheOtherKindOfDataWithAnError)
{
    CNotificationProviderNative native(1, 1, 1, 1);
    CNotificationProviderExtended extended;
    native.SetNotification(CNotificationDataExtended("", "", "notification_need", ""), 2, 60);
    extended.SetNotification(CNotificationDataNative("", "", ""), 3, 60);
    // The plain base type is refused as well: a provider wants its own kind of data, not just
    // something derived from the common base.
    extended.SetNotification(CNotificationData("", ""), 4, 60);

    // One error for each refused call, in call order, naming the type of the data first and the
    // provider second. The text is compared word for word.
    const std::vector<std::string> expected{
        "Typ CNotificationDataExtended není definovananý jako vhodný input pro notifikace typu "
        "CNotificationProviderNative",
        "Typ CNotificationDataNative není definovananý jako vhodný input pro notifikace typu "
        "CNotificationProviderExtended",
        "Typ CNotificationData není definovananý jako vhodný input pro notifikace typu "
        "CNotificationProviderExtended",
    };
    EXPECT_EQ(m_log.Lines(Platform::ELogLevel::Error), expected);
    const Platform::SNotificationRecord record = CNotificationRecordFile::Read();
    EXPECT_TRUE(record.Native.empty());
    EXPECT_TRUE(record.Scheduled.empty());
}

TEST_F(NotificationsTest, AwayFromAndroidTheExtendedProviderSchedulesNothingAndSaysNothing)
{
    // With the logs on, the silence checked below cannot come from the switch being off.
    SetEngineLogs(true);
    CNotificationProviderExtended provider(false);
    provider.SetNotification(CNotificationDataExtended("", "", "notification_need", "notification_sound"), 2,
                             60);
    // This is the wrong kind of data, which an enabled provider answers with an error. No error
    // here means that the platform is looked at before the type.
    provider.SetNotification(CNotificationDataNative("", "", ""), 3, 60);
    EXPECT_TRUE(CNotificationRecordFile::Read().Scheduled.empty());
    EXPECT_TRUE(m_log.Lines().empty());
}

TEST_F(NotificationsTest, EveryNotificationIsLoggedOnlyWhileTheEngineLogsAreOn)
{
    // Made while the logs are off, yet its second notification is logged: the switch is read at
    // each call and not remembered from construction.
    CNotificationProviderExtended provider;
    const CNotificationDataExtended data("", "", "notification_need", "notification_sound");
    provider.SetNotification(data, 2, 86400);
    EXPECT_TRUE(m_log.Lines().empty());

    SetEngineLogs(true);
    provider.SetNotification(data, 3, 172800);
    const std::vector<std::string> expected{
        "Set Notification in 172800 id 3 data Title: , Text: , LayoutName: notification_need, SoundName: "
        "notification_sound",
    };
    EXPECT_EQ(m_log.Lines(Platform::ELogLevel::Info), expected);
    // The native data's text leaves the icon out, so a log line does not show it.
    EXPECT_EQ(CNotificationDataNative("Hi", "there", "icon").ToString(), "Title: Hi, Text: there");
}

TEST_F(NotificationsTest, EachCancelAllClearsOnlyItsOwnScheduler)
{
    CNotificationProviderNative native(1, 1, 1, 1);
    CNotificationProviderExtended extended;
    native.SetNotification(CNotificationDataNative("", "", ""), 1, 60);
    extended.SetNotification(CNotificationDataExtended("", "", "", ""), 2, 60);

    native.CancelAllNotifications();
    // Read into a variable that is filled again further down, since an earlier copy does not
    // follow later cancels.
    Platform::SNotificationRecord record = CNotificationRecordFile::Read();
    EXPECT_TRUE(record.Native.empty());
    EXPECT_EQ(record.Scheduled.size(), 1u);
    // Cancelling clears notifications only. The channel registered by the constructor stays, so
    // the provider can go on sending on it.
    EXPECT_EQ(record.Channels.size(), 1u);

    extended.CancelAllNotifications();
    record = CNotificationRecordFile::Read();
    EXPECT_TRUE(record.Scheduled.empty());
    EXPECT_EQ(record.Channels.size(), 1u);
}

TEST_F(NotificationsTest, TheRegistryPassesEveryCallToEveryProviderInTheirOrder)
{
    // Declared before the registry that owns the providers, so it is destroyed after them and
    // their references stay valid.
    std::vector<std::string> journal;
    std::vector<std::unique_ptr<CNotificationProvider>> providers;
    providers.push_back(std::make_unique<CFirstJournal>("first", journal));
    providers.push_back(std::make_unique<CSecondJournal>("second", journal));
    // Same type as the first provider, so the registry reports it and leaves it out: "first again"
    // appears nowhere in the journal below.
    providers.push_back(std::make_unique<CFirstJournal>("first again", journal));
    CNotifications notifications(std::move(providers));
    EXPECT_EQ(
        m_log.Lines(Platform::ELogLevel::Error),
        std::vector<std::string>{"A notification provider of type CFirstJournal is already registered"});

    Platform::CWorld world;
    Platform::CComponent& owner = *world.CreateObject("Owner").AddComponent<Platform::CComponent>();
    notifications.RequestAuthorization(owner);
    notifications.CancelAllNotifications();
    notifications.OnAppFocus(false);
    // The template argument picks the receiver, so unlike the three calls above this one reaches a
    // single provider.
    notifications.SetNotification<CSecondJournal>(CNotificationData("T", "X"), 5, 30);

    const std::vector<std::string> expected{
        "first authorise",
        "second authorise",
        "first cancel",
        "second cancel",
        "first focus off",
        "second focus off",
        "second set 5 in 30 Title: T, Text: X",
    };
    EXPECT_EQ(journal, expected);
}

TEST_F(NotificationsTest, AProviderTypeThatIsNotRegisteredIsNamedInAnErrorAndNothingIsScheduled)
{
    std::vector<std::unique_ptr<CNotificationProvider>> providers;
    providers.push_back(std::make_unique<CNotificationProviderNative>(1, 1, 1, 1));
    CNotifications notifications(std::move(providers));
    // The native provider is there but is not used as a substitute: the call ends with the error,
    // and both lists stay empty.
    notifications.SetNotification<CNotificationProviderExtended>(
        CNotificationDataExtended("", "", "notification_need", "notification_sound"), 2, 86400);

    EXPECT_EQ(m_log.Lines(Platform::ELogLevel::Error),
              std::vector<std::string>{
                  "Provider pro notifikace typu CNotificationProviderExtended není definovaný"});
    const Platform::SNotificationRecord record = CNotificationRecordFile::Read();
    EXPECT_TRUE(record.Scheduled.empty());
    EXPECT_TRUE(record.Native.empty());
}
}  // namespace
