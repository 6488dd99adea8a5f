/*
 * Counts storage writes through the write observer. Only the last path component is the key, so
 * equal names in different folders share a count.
 */
#include "tests/common/storage_write_counter.h"

#include "platform/files/storage.h"

namespace PexoraTest
{
CStorageWriteCounter::CStorageWriteCounter()
{
    Platform::CStorage::SetWriteObserver([this](const std::filesystem::path& path)
                                         { ++m_writes[path.filename().string()]; });
}

CStorageWriteCounter::~CStorageWriteCounter()
{
    // The observer captures this object and must not outlive it.
    Platform::CStorage::SetWriteObserver({});
}

int CStorageWriteCounter::Writes(const std::string& fileName) const
{
    const auto found = m_writes.find(fileName);
    return found == m_writes.end() ? 0 : found->second;
}
}  // namespace PexoraTest
