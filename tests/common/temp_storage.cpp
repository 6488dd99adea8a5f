/*
 * Swaps the storage's global settings for one test. The destructor resets them before the folder
 * member is destroyed, so the storage never points at a removed folder.
 */
#include "tests/common/temp_storage.h"

#include "platform/files/storage.h"

namespace PexoraTest
{
CTempStorage::CTempStorage()
{
    Platform::CStorage::SetRoot(m_folder.Path());
}

CTempStorage::~CTempStorage()
{
    Platform::CStorage::SetRoot({});
    Platform::CStorage::SetFreeSpaceProvider({});
    Platform::CStorage::SetFaultProvider({});
}

void CTempStorage::SetFreeSpaceMegabytes(std::uint64_t megabytes)
{
    Platform::CStorage::SetFreeSpaceProvider([megabytes](const std::filesystem::path&) { return megabytes; });
}
}  // namespace PexoraTest
