#pragma once

#include <cstdint>
#include <filesystem>

#include "tests/common/temp_folder.h"

namespace PexoraTest
{
// Points the persistent data folder at a fresh temporary folder for one test; afterwards the
// default folder, the real free-space query and a system that refuses nothing are back.
class CTempStorage
{
public:
    CTempStorage();
    ~CTempStorage();
    CTempStorage(const CTempStorage&) = delete;
    CTempStorage& operator=(const CTempStorage&) = delete;

    const std::filesystem::path& Root() const { return m_folder.Path(); }
    // Every free-space query answers this from now on.
    void SetFreeSpaceMegabytes(std::uint64_t megabytes);

private:
    CTempFolder m_folder;
};
}  // namespace PexoraTest
