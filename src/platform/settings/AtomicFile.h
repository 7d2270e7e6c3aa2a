#pragma once
#include <sys/types.h>

#include <filesystem>
#include <string>

namespace whittle {

// Replaces a file's contents so that a crash leaves either the old or the new file whole.
class AtomicFile {
public:
    // Where the write stops; BeforeRename simulates a crash after the temporary file is complete.
    enum class Stop { Never, BeforeRename };

    // Writes a fresh `<file>.tmp.<pid>.<n>` in the same folder (creating the folder; never
    // following or truncating what is there), syncs it and renames it over `file`, then removes
    // temporary files that a crash left (never a live writer's, see kStaleSeconds). Returns an empty string on success,
    // else the reason.
    static std::string Write(const std::filesystem::path& file, const std::string& contents, Stop stop = Stop::Never);
    // Writes all of `contents` to the open descriptor, through short writes and interrupts.
    static bool WriteAll(int fd, const std::string& contents);
    // Test seam: what WriteAll calls in place of write(2) (null: write itself), so a test can make
    // writes come up short as a full disk does.
    using Writer = ssize_t (*)(int fd, const void* data, size_t size);
    static void SetWriterForTests(Writer writer);
    // Test seam: false skips the syncs, for scratch files whose durability nobody needs (a fuzzer
    // writes thousands a second).
    static void SetSyncForTests(bool sync);
    // A temporary file of another live process counts as left over after this long.
    static constexpr long kStaleSeconds = 3600;

    // The prefix of the temporary files' names.
    static std::filesystem::path TemporaryPath(const std::filesystem::path& file);
};

}  // namespace whittle
