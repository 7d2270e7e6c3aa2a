#pragma once
#include <string>

namespace whittle {

// `--memory-log FILE`: one line per completed level, "LEVELS RESIDENT_KIB", for the soak script.
class MemoryLog {
public:
    // Opens FILE for appending; false with the reason when it cannot.
    bool Open(const std::string& file, std::string& problem);
    bool open() const { return fd_ >= 0; }
    // Writes a line for every level completed since the last call.
    void Record(int levelsCompleted);
    ~MemoryLog();

    // The process's resident set in KiB, from /proc/self/statm; 0 when it cannot be read.
    static long ResidentKilobytes();

private:
    int fd_ = -1;
    int recorded_ = 0;
};

}  // namespace whittle
