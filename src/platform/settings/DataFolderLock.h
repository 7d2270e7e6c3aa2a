#pragma once
#include <filesystem>
#include <string>

namespace whittle {

// One game per data folder: an exclusive `flock` on `<folder>/whittle.lock`, held while this
// object lives (the system lets go of it when the process ends, however it ends). Two games on
// one folder would each write their own copy of the settings and lose the other's levels.
class DataFolderLock {
public:
    DataFolderLock() = default;
    DataFolderLock(const DataFolderLock&) = delete;
    DataFolderLock& operator=(const DataFolderLock&) = delete;
    ~DataFolderLock() { Release(); }

    // Takes the lock; false with the reason in words when another game holds it, or it cannot be had.
    bool Acquire(const std::filesystem::path& folder, std::string& problem);
    void Release();
    bool held() const { return fd_ >= 0; }

    static std::filesystem::path LockPath(const std::filesystem::path& folder) { return folder / "whittle.lock"; }

private:
    int fd_ = -1;
};

}  // namespace whittle
