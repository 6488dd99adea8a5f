#pragma once

#include <filesystem>

namespace PexoraTest
{
// A fresh empty folder under the system's temporary folder, removed with everything in it.
class CScratchFolder
{
public:
    CScratchFolder();
    CScratchFolder(const CScratchFolder&) = delete;
    CScratchFolder& operator=(const CScratchFolder&) = delete;
    ~CScratchFolder();

    const std::filesystem::path& Path() const { return m_path; }

private:
    std::filesystem::path m_path;
};
}  // namespace PexoraTest
