#pragma once
#include <filesystem>
#include <string>

namespace whittle {

// Replaces a file's contents so that a crash leaves either the old or the new file whole.
class AtomicFile {
public:
    // Where the write stops; BeforeRename simulates a crash after the temporary file is complete.
    enum class Stop { Never, BeforeRename };

    // Writes `<file>.tmp` in the same folder (creating the folder), syncs it and renames it over
    // `file`. Returns an empty string on success, else the reason, in words.
    static std::string Write(const std::filesystem::path& file, const std::string& contents,
                             Stop stop = Stop::Never);
    static std::filesystem::path TemporaryPath(const std::filesystem::path& file);
};

}  // namespace whittle
