#pragma once
#include <filesystem>
#include <string>

namespace whittle {

// The player's stored integers (progress, options), kept in `<data dir>/settings.json`.
// The file is read on first use; every change rewrites it atomically. A key of the wrong type is
// dropped with a warning; a file that does not parse is kept aside as `settings.json.corrupt`
// (then `.corrupt.2`, ...: none is overwritten) and the game goes on without keys. Main thread only.
class Settings {
public:
    static bool HasKey(const std::string& key);
    static int GetInt(const std::string& key, int defaultValue = 0);
    // Keeps the value even when the file cannot be written (one warning on the log).
    static void SetInt(const std::string& key, int value);
    // Forgets every key and removes the file (tests).
    static void DeleteAll();
    // Drops what is in memory; the next use reads the file of the current data dir.
    static void Reload();
    // Reads the file if it was not read yet; from then on changes stay in memory and the file
    // stays as it is, until Reload (a look at a chosen level must not overwrite the progress).
    static void KeepInMemory();

    // The file used for the current data dir.
    static std::filesystem::path filePath();

    // Test hook: writes stop after the temporary file is complete, before the rename,
    // as if the game crashed there.
    static void SetCrashBeforeRenameForTests(bool crash);
};

}  // namespace whittle
