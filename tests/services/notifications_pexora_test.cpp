/*
 * Starts CNotificationsPexora under a fake clock and reads the notification record file back to
 * see what was armed, cancelled and written. The clock, the device services and the engine config
 * are process-wide, so the fixture installs its own and puts them back. Most tests drop the object
 * that Start returns, because the reminders live in the record and not in the object. Write counts
 * matter as much as content: a start has to gather its changes into a single write.
 */
#include "services/notifications_pexora.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/foundation/config/config_velmo.h"
#include "platform/files/storage.h"
#include "platform/services/device_services.h"
#include "platform/services/notification_record.h"
#include "platform/time/wall_clock.h"
#include "tests/common/log_capture.h"
#include "tests/common/storage_write_counter.h"
#include "tests/common/temp_storage.h"

namespace
{
using Pexora::CNotificationsPexora;
using Platform::CNotificationRecordFile;

constexpr int64_t kFirstStartUtc = 1'700'000'000;
constexpr int64_t kHalfAnHour = 1800;

class NotificationsPexoraTest : public ::testing::Test
{
protected:
    NotificationsPexoraTest()
    {
        Platform::CDeviceServices::Reset();
        Platform::CWallClock::Install(&m_clock);
        // Arming a reminder logs a line when engine logs are on, so they are off by default here
        // and the first test can expect an empty log.
        SetEngineLogs(false);
    }
    ~NotificationsPexoraTest() override
    {
        // m_clock is a member and goes away after this body, so the global pointer to it has to be
        // cleared first.
        Platform::CWallClock::Install(nullptr);
        Platform::CDeviceServices::Reset();
        VelmoEngine::CConfigVelmo::CreateInstance();  // back to the game's own asset
    }

    static void SetEngineLogs(bool enabled)
    {
        // Replaces the whole config instance, so every other setting is at its class default
        // during these tests.
        auto config = std::make_unique<VelmoEngine::CConfigVelmo>();
        config->EnableLogs = enabled;
        VelmoEngine::CConfigVelmo::SetInstance(std::move(config));
    }

    static std::unique_ptr<CNotificationsPexora> Start() { return CNotificationsPexora::Start(); }

    // The four reminders as they must stand after a start at startUtc.
    static void ExpectFourRemindersFrom(int64_t startUtc)
    {
        const Platform::SNotificationRecord record = CNotificationRecordFile::Read();
        const std::map<std::string, std::string> userData{{"layout", "notification_need"},
                                                          {"sound", "notification_sound"}};
        // Delays in seconds: one, two, three and seven days. Ids start at 2, and the order is the
        // order in the record.
        const struct
        {
            int Id;
            int64_t Delay;
        } expected[] = {{2, 86400}, {3, 172800}, {4, 259200}, {5, 604800}};
        // Guards the indexing below. A failed ASSERT returns from this helper only; the calling
        // test goes on.
        ASSERT_EQ(record.Scheduled.size(), std::size(expected));
        for (size_t i = 0; i < std::size(expected); ++i)
        {
            const Platform::SRecordedScheduledNotification& reminder = record.Scheduled[i];
            EXPECT_EQ(reminder.Notification.Id, expected[i].Id);
            EXPECT_EQ(reminder.Notification.DelaySeconds, expected[i].Delay);
            // The fire time is absolute. For the first start, id 2 gives 1,700,000,000 + 86,400 =
            // 1,700,086,400; after a start half an hour later it is 1,700,088,200.
            EXPECT_EQ(reminder.FireTimeUtcSeconds, startUtc + expected[i].Delay);
            EXPECT_EQ(reminder.Notification.Title, "");
            EXPECT_EQ(reminder.Notification.Text, "");
            EXPECT_EQ(reminder.Notification.UserData, userData);
        }
        ASSERT_EQ(record.Channels.size(), 1u);
        EXPECT_EQ(record.Channels[0].Id, "channel_id");
        EXPECT_TRUE(record.Native.empty());
    }

    PexoraTest::CTempStorage m_storage;
    Platform::CFakeWallClock m_clock{kFirstStartUtc};
};

TEST_F(NotificationsPexoraTest, EachStartCancelsEverythingAndArmsTheFourRemindersFromThatStart)
{
    PexoraTest::CLogCapture log;
    Start();
    ExpectFourRemindersFrom(kFirstStartUtc);

    // Something left with the notification centre is cancelled too.
    Platform::CDeviceServices::NotificationCenter().SendNotification({}, 9, "channel_id");
    m_clock.Advance(kHalfAnHour);
    Start();
    ExpectFourRemindersFrom(kFirstStartUtc + kHalfAnHour);
    EXPECT_TRUE(log.Lines().empty());
}

TEST_F(NotificationsPexoraTest, AStartWritesTheNotificationFileOnce)
{
    // The first start finds no file and the second has four reminders to cancel, yet each makes
    // one write. The clock stands still, so both expect the same fire times.
    for (const int start : {1, 2})
    {
        const PexoraTest::CStorageWriteCounter writes;
        Start();
        EXPECT_EQ(writes.Writes(CNotificationRecordFile::kFileName), 1) << "start " << start;
        ExpectFourRemindersFrom(kFirstStartUtc);
    }

    // Outside a start each change is written as it is made.
    const PexoraTest::CStorageWriteCounter writes;
    // Three writes in all: one for the start, as shown above, and two for the reset, which runs
    // outside any batch.
    Start()->ResetNotifications();
    EXPECT_EQ(writes.Writes(CNotificationRecordFile::kFileName), 3);
}

TEST_F(NotificationsPexoraTest, ABatchThatChangesNothingWritesNothing)
{
    // Both batches close at the inner brace, before the checks, so the end of a batch is covered
    // as well. Reading a missing record must not create the file either.
    const PexoraTest::CStorageWriteCounter writes;
    {
        const Platform::CNotificationBatch outer;
        const Platform::CNotificationBatch inner;
        CNotificationRecordFile::Read();
    }
    EXPECT_EQ(writes.Writes(CNotificationRecordFile::kFileName), 0);
    EXPECT_FALSE(Platform::CStorage::Exists(CNotificationRecordFile::FilePath()));
}

TEST_F(NotificationsPexoraTest, TheRemindersAreLoggedWhenTheEngineLogsAreOn)
{
    // Has to come before Start, since the lines are logged while the reminders are being armed.
    SetEngineLogs(true);
    PexoraTest::CLogCapture log;
    Start();
    // The title and text are empty, so nothing stands between their labels and the commas.
    const std::string data =
        "data Title: , Text: , LayoutName: notification_need, SoundName: notification_sound";
    const std::vector<std::string> expected{
        "Set Notification in 86400 id 2 " + data,
        "Set Notification in 172800 id 3 " + data,
        "Set Notification in 259200 id 4 " + data,
        "Set Notification in 604800 id 5 " + data,
    };
    EXPECT_EQ(log.Lines(Platform::ELogLevel::Info), expected);
}

TEST_F(NotificationsPexoraTest, ResettingCancelsEveryReminder)
{
    std::unique_ptr<CNotificationsPexora> notifications = Start();
    notifications->ResetNotifications();
    EXPECT_TRUE(CNotificationRecordFile::Read().Scheduled.empty());
}
}  // namespace
