/*
 * Takes an exclusive flock on a file inside the folder and ties it to the returned object: the
 * open descriptor holds the lock, and the destructor releases it by closing. The file stays
 * behind, so its presence alone does not mean the folder is locked.
 */
#include "platform/files/folder_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "platform/core/format.h"
#include "platform/core/log.h"

namespace Platform
{
std::unique_ptr<CFolderLock> CFolderLock::TryAcquire(const std::filesystem::path& folder)
{
    const std::filesystem::path path = folder / kFileName;
    // O_CLOEXEC keeps a program started through exec from inheriting the descriptor, and the lock
    // with it.
    const int descriptor = open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0644);
    if (descriptor < 0)
    {
        CLog::Error(Format("Cannot make the lock file {0}: {1}", path.string(), std::strerror(errno)));
        return nullptr;
    }
    if (flock(descriptor, LOCK_EX | LOCK_NB) != 0)
    {
        // Saved first, because close may overwrite errno.
        const int error = errno;
        close(descriptor);
        if (error == EWOULDBLOCK)
            CLog::Error(Format("The data folder {0} is in use by another game", folder.string()));
        else
            CLog::Error(
                Format("Cannot lock the data folder {0}: {1}", folder.string(), std::strerror(error)));
        return nullptr;
    }
    return std::unique_ptr<CFolderLock>(new CFolderLock(descriptor));
}

CFolderLock::~CFolderLock()
{
    close(m_descriptor);
}
}  // namespace Platform
