#pragma once

#include <filesystem>
#include <memory>

namespace Platform
{
// An advisory lock on a folder for as long as the object lives, so two processes never write the same
// files. The system drops it when the process ends in any way, a kill included.
class CFolderLock
{
public:
    static constexpr const char* kFileName = ".lock";

    // Null (logged) when another process holds the lock or the lock file cannot be made.
    static std::unique_ptr<CFolderLock> TryAcquire(const std::filesystem::path& folder);
    ~CFolderLock();
    CFolderLock(const CFolderLock&) = delete;
    CFolderLock& operator=(const CFolderLock&) = delete;

private:
    explicit CFolderLock(int descriptor) : m_descriptor(descriptor) {}

    int m_descriptor;
};
}  // namespace Platform
