/*
 * Checks the JSON record that the notification center and the scheduler write to and share. A fake
 * wall clock starting at 1000 makes the fire times exact, and each test runs in its own temporary
 * storage. The tests send or schedule through the two services, then read the record back to see
 * what is pending.
 */
#include "platform/services/notification_record.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "platform/services/file_notification_center.h"
#include "platform/services/file_notification_scheduler.h"
#include "platform/time/wall_clock.h"
#include "tests/common/log_capture.h"
#include "tests/common/temp_storage.h"

namespace
{
using Platform::CNotificationRecordFile;

// Binary mode keeps the bytes as they are on disk, without newline translation.
std::string ReadText(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

class NotificationRecordTest : public ::testing::Test
{
protected:
    NotificationRecordTest() { Platform::CWallClock::Install(&m_clock); }
    // The installed clock is a member of this fixture, so it must be taken out before the members
    // are destroyed. The destructor body runs before that happens.
    ~NotificationRecordTest() override { Platform::CWallClock::Install(nullptr); }

    PexoraTest::CTempStorage m_storage;
    Platform::CFakeWallClock m_clock{1000};
    Platform::CFileNotificationCenter m_center;
    Platform::CFileNotificationScheduler m_scheduler;
};

TEST_F(NotificationRecordTest, TheSameIdReplacesWhatIsPendingUnderIt)
{
    m_center.RegisterChannel({"channel_id", "Old name"});
    m_center.RegisterChannel({"channel_id", "Default Channel"});
    m_center.SendNotification({"First"}, 4, "channel_id");
    m_center.SendNotification({"Second"}, 4, "channel_id");
    // This would fire at 1000 + 60 = 1060. Scheduling id 2 again after 10 s replaces it with 1010
    // + 60 = 1070.
    m_scheduler.Schedule({2, "Early", "", 60});
    m_clock.Advance(10);
    m_scheduler.Schedule({2, "Late", "", 60});
    m_scheduler.Schedule({3, "Other", "", 30});

    const Platform::SNotificationRecord record = CNotificationRecordFile::Read();
    ASSERT_EQ(record.Channels.size(), 1u);
    EXPECT_EQ(record.Channels[0].Name, "Default Channel");
    ASSERT_EQ(record.Native.size(), 1u);
    EXPECT_EQ(record.Native[0].Notification.Title, "Second");
    ASSERT_EQ(record.Scheduled.size(), 2u);
    // The replacement keeps the first place although it fires after the other one (1070 against
    // 1040), so the list is not sorted by time.
    EXPECT_EQ(record.Scheduled[0].Notification.Title, "Late");
    EXPECT_EQ(record.Scheduled[0].FireTimeUtcSeconds, 1070);
    EXPECT_EQ(record.Scheduled[1].FireTimeUtcSeconds, 1040);
}

TEST_F(NotificationRecordTest, AnUnreadableFileIsSetAsideWithAMessageAndANewOneIsBegun)
{
    const std::filesystem::path path = CNotificationRecordFile::FilePath();
    std::ofstream(path) << "{\"Scheduled\": [oops";
    // The capture has to start before Schedule, the call that comes upon the broken file and
    // reports it.
    PexoraTest::CLogCapture log;
    m_scheduler.Schedule({5, "", "", 604800});

    ASSERT_EQ(log.Lines(Platform::ELogLevel::Error).size(), 1u);
    EXPECT_TRUE(log.Contains("Notifications.json cannot be read"));
    EXPECT_TRUE(log.Contains("kept as Notifications.json.broken"));
    EXPECT_EQ(ReadText(m_storage.Root() / "Notifications.json.broken"), "{\"Scheduled\": [oops");
    const Platform::SNotificationRecord record = CNotificationRecordFile::Read();
    ASSERT_EQ(record.Scheduled.size(), 1u);
    EXPECT_EQ(record.Scheduled[0].Notification.Id, 5);
}
}  // namespace
