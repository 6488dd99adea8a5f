/*
 * Keeps the notification record as a JSON file. Outside a batch, Read and Write go straight to the
 * file; inside one they share a record in memory, which the end of the outermost batch writes out.
 */
#include "platform/services/notification_record.h"

#include <optional>
#include <string_view>
#include <system_error>

#include "platform/core/data_folder.h"
#include "platform/core/format.h"
#include "platform/core/log.h"
#include "platform/files/storage.h"

namespace Platform
{
namespace
{
// The record of the open batches: read once, written once at their end.
struct SBatch
{
    // Counts nested batches: two open ones make 2, and only the step to 0 writes.
    int Depth = 0;
    // Empty until the first Read or Write of the batch.
    std::optional<SNotificationRecord> Record;
    bool Changed = false;
};

SBatch& Batch()
{
    static SBatch batch;
    return batch;
}

// Keeps an unreadable file for a look by hand rather than writing over it.
void SetAside(const std::filesystem::path& path, std::string_view reason)
{
    std::filesystem::path broken = path;
    broken += CNotificationRecordFile::kBrokenSuffix;
    std::error_code error;
    std::filesystem::rename(path, broken, error);
    CLog::Error(Format("Notifications - {0} cannot be read ({1}); kept as {2}", path.string(), reason,
                       broken.filename().string()));
}
}  // namespace

std::filesystem::path CNotificationRecordFile::FilePath()
{
    return CDataFolder::Get() / kFileName;
}

SNotificationRecord CNotificationRecordFile::Read()
{
    SBatch& batch = Batch();
    // Callers get a copy, so their changes reach the batch only through Write.
    if (batch.Depth > 0 && batch.Record)
        return *batch.Record;
    SNotificationRecord record = ReadFile();
    if (batch.Depth > 0)
        batch.Record = record;
    return record;
}

SNotificationRecord CNotificationRecordFile::ReadFile()
{
    const std::filesystem::path path = FilePath();
    if (!CStorage::Exists(path))
        return {};
    const std::optional<std::vector<std::uint8_t>> bytes = CStorage::ReadAll(path);
    if (!bytes)
        return {};
    std::string error;
    const std::string_view text(reinterpret_cast<const char*>(bytes->data()), bytes->size());
    std::optional<SNotificationRecord> record = CJson::Read<SNotificationRecord>(text, error);
    if (!record)
    {
        // Moving the file away lets the next write begin a new one without destroying the old
        // content.
        SetAside(path, error);
        return {};
    }
    return std::move(*record);
}

void CNotificationRecordFile::Write(const SNotificationRecord& record)
{
    SBatch& batch = Batch();
    if (batch.Depth > 0)
    {
        // Replaces the held record, so that later reads in the batch see this change.
        batch.Record = record;
        batch.Changed = true;
        return;
    }
    WriteFile(record);
}

void CNotificationRecordFile::BeginBatch()
{
    ++Batch().Depth;
}

void CNotificationRecordFile::EndBatch()
{
    SBatch& batch = Batch();
    if (--batch.Depth > 0)
        return;
    if (batch.Changed && batch.Record)
        WriteFile(*batch.Record);
    // Drops the held record, so that the next batch reads the file afresh.
    batch = {};
}

void CNotificationRecordFile::WriteFile(const SNotificationRecord& record)
{
    std::string error;
    // Made into text before the file is touched, so a record that cannot be written as JSON leaves
    // the existing file alone.
    const std::optional<std::string> text = CJson::Write(record, error);
    if (!text)
    {
        CLog::Error(Format("Notifications - cannot record the notifications: {0}", error));
        return;
    }
    const std::span bytes(reinterpret_cast<const std::uint8_t*>(text->data()), text->size());
    CStorage::WriteAtomic(FilePath(), bytes);
}
}  // namespace Platform
