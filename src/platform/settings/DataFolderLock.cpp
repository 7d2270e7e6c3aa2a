/*
 * Holds an exclusive flock on a folder's lock file for as long as the descriptor in fd_ stays
 * open; under Emscripten it succeeds without locking.
 */
#include "platform/settings/DataFolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace whittle {

bool DataFolderLock::Acquire(const std::filesystem::path& folder, std::string& problem) {
    // Dropped first, because a second open of the same file would conflict with our own lock. A
    // failed Acquire therefore leaves none held.
    Release();
#ifdef __EMSCRIPTEN__
    // The page's file system belongs to the page alone.
    (void)folder;
    (void)problem;
    return true;
#else
    const std::filesystem::path file = LockPath(folder);
    int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (fd < 0) {
        problem = "cannot open the lock file " + file.string() + ": " + std::strerror(errno);
        return false;
    }
    int result;
    // LOCK_NB makes a held lock fail at once; only an interrupted call is retried.
    do result = ::flock(fd, LOCK_EX | LOCK_NB);
    while (result != 0 && errno == EINTR);
    if (result != 0) {
        // Saved because close may overwrite errno.
        const int error = errno;
        ::close(fd);
        problem = error == EWOULDBLOCK ? "the data directory " + folder.string() + " is in use by another game"
                                       : "cannot lock " + file.string() + ": " + std::strerror(error);
        return false;
    }
    fd_ = fd;
    return true;
#endif
}

void DataFolderLock::Release() {
    if (fd_ < 0) return;
    ::close(fd_);  // closing the last descriptor lets go of the lock
    fd_ = -1;
}

}  // namespace whittle
