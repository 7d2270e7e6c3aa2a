/*
 * Appends the process's memory use to a file as levels are completed. Until Open succeeds the
 * descriptor stays -1 and Record does nothing.
 */
#include "MemoryLog.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "platform/settings/AtomicFile.h"

namespace whittle {

bool MemoryLog::Open(const std::string& file, std::string& problem) {
    // Lines of earlier runs are kept, and a symlink as the last part of the path is refused.
    fd_ = ::open(file.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (fd_ < 0) problem = "--memory-log: could not open " + file + ": " + std::strerror(errno);
    return fd_ >= 0;
}

void MemoryLog::Record(int levelsCompleted) {
    for (; open() && recorded_ < levelsCompleted; ++recorded_)
        AtomicFile::WriteAll(fd_, std::to_string(recorded_ + 1) + " " + std::to_string(ResidentKilobytes()) + "\n");
}

MemoryLog::~MemoryLog() {
    if (open()) ::close(fd_);
}

long MemoryLog::ResidentKilobytes() {
    std::FILE* statm = std::fopen("/proc/self/statm", "r");
    if (!statm) return 0;
    long pages = 0, resident = 0;
    int read = std::fscanf(statm, "%ld %ld", &pages, &resident);
    std::fclose(statm);
    // The second number counts pages: 500 pages of 4096 bytes make 500 * 4 = 2000 KiB.
    return read == 2 ? resident * (::sysconf(_SC_PAGESIZE) / 1024) : 0;
}

}  // namespace whittle
