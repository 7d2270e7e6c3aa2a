/*
 * Checks the integer settings kept in memory and saved as sorted JSON in the data folder. A set
 * value goes to a temporary file that is then renamed over the real one, and Reload drops the
 * memory so that the next read comes from disk. The tests interrupt that save, plant links and
 * leftover files, and feed in broken or oversized files. Unreadable files must be moved aside with
 * a warning, while single bad keys are dropped alone. The settings and the crash switch are
 * static, so the fixture restores both.
 */
#include "platform/settings/Settings.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>

#include <ostream>
#include <vector>

#include "platform/settings/AtomicFile.h"
#include "support/TempDataDir.h"

namespace whittle::test {
namespace {
namespace fs = std::filesystem;

class SettingsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Switched off first, so that a crash simulated in one test cannot reach the saves of the
        // next.
        Settings::SetCrashBeforeRenameForTests(false);
        Settings::Reload();
    }
    void TearDown() override {
        Settings::SetCrashBeforeRenameForTests(false);
        Settings::Reload();
    }
    fs::path file() const { return dataDir.path() / "settings.json"; }
    // The temporary files beside the settings file, whatever their fresh names.
    std::vector<fs::path> temporaries() const {
        std::vector<fs::path> found;
        // rfind with position 0 tests for a prefix: "settings.json.tmp" and longer names match,
        // "settings.json.corrupt" does not.
        for (const auto& entry : fs::directory_iterator(dataDir.path()))
            if (entry.path().filename().string().rfind("settings.json.tmp", 0) == 0) found.push_back(entry.path());
        return found;
    }

    TempDataDir dataDir;
    LogCapture log;
};

TEST_F(SettingsTest, ValuesSurviveAReloadAndTheFileIsSortedJson) {
    EXPECT_FALSE(Settings::HasKey("Level"));
    EXPECT_EQ(Settings::GetInt("Level", 7), 7);

    Settings::SetInt("Level", 2);
    Settings::SetInt("CurrentLevel", 1);
    Settings::SetInt("Level", -3);
    Settings::Reload();

    EXPECT_TRUE(Settings::HasKey("Level"));
    EXPECT_EQ(Settings::GetInt("Level"), -3);
    EXPECT_EQ(Settings::GetInt("CurrentLevel", 9), 1);
    EXPECT_EQ(Settings::GetInt("Missing"), 0);
    // CurrentLevel was set after Level yet comes first, so the order is by name. Setting Level
    // twice leaves one entry with the later value.
    EXPECT_EQ(ReadText(file()), "{\n  \"CurrentLevel\": 1,\n  \"Level\": -3\n}\n");
    EXPECT_TRUE(temporaries().empty());
    EXPECT_TRUE(log.warnings().empty());
}

TEST_F(SettingsTest, ACrashBeforeTheRenameKeepsTheOldFileWhole) {
    Settings::SetInt("Level", 1);
    const std::string before = ReadText(file());

    // The save stops after writing the temporary file and before the rename, as if the process had
    // died there.
    Settings::SetCrashBeforeRenameForTests(true);
    Settings::SetInt("Level", 2);
    EXPECT_EQ(Settings::GetInt("Level"), 2);  // memory has it; the file does not yet
    EXPECT_EQ(ReadText(file()), before);
    EXPECT_EQ(temporaries().size(), 1u);

    // The next launch reads the old file and the leftover temporary file (here half written) is no harm.
    WriteText(dataDir.path() / "settings.json.tmp", "{\"Lev");
    Settings::SetCrashBeforeRenameForTests(false);
    Settings::Reload();
    // The 2 lived in memory and in the temporary file, so it is lost and the last completed save
    // counts.
    EXPECT_EQ(Settings::GetInt("Level"), 1);

    // A completed save also clears away the leftovers of the interrupted one.
    Settings::SetInt("Level", 3);
    Settings::Reload();
    EXPECT_EQ(Settings::GetInt("Level"), 3);
    EXPECT_TRUE(temporaries().empty());
    EXPECT_TRUE(log.warnings().empty());
}

// A temporary file's name that is a symlink, or a file already there, is never written through.
TEST_F(SettingsTest, ASaveNeverWritesThroughASymlinkOrIntoAnExistingFile) {
    const fs::path elsewhere = dataDir.path() / "elsewhere.txt";
    WriteText(elsewhere, "someone else's file");
    fs::create_symlink(elsewhere, dataDir.path() / "settings.json.tmp");
    // Also takes names made of this process's id and the numbers 0 to 2, the form a save gives its
    // own temporary files.
    for (int n = 0; n < 3; ++n)
        fs::create_symlink(
            elsewhere, dataDir.path() / ("settings.json.tmp." + std::to_string(::getpid()) + "." + std::to_string(n)));
    Settings::SetInt("Level", 4);
    EXPECT_EQ(ReadText(elsewhere), "someone else's file");
    EXPECT_EQ(ReadText(file()), "{\n  \"Level\": 4\n}\n");
    EXPECT_TRUE(temporaries().empty());  // the leftover links are gone, their target is not
    EXPECT_TRUE(log.warnings().empty());
}

// Another game's temporary file is its write in progress: it stays while its writer runs and the
// file is young. A dead writer's, or an old one, is a crash's leftover and goes.
TEST_F(SettingsTest, OnlyStaleTemporaryFilesAreRemoved) {
#ifdef __EMSCRIPTEN__
    GTEST_SKIP() << "the page has one process: no other writer can be started or outlived";
#endif
    // The child ends at once and is waited for, which frees its process id; an ended child that
    // nobody waits for would still count as existing.
    const pid_t dead = ::fork();
    if (dead == 0) ::_exit(0);
    ASSERT_GT(dead, 0);
    ::waitpid(dead, nullptr, 0);
    auto temporary = [&](pid_t writer) {
        fs::path path = dataDir.path() / ("settings.json.tmp." + std::to_string(writer) + ".0");
        WriteText(path, "{\"Level\": 9}");
        return path;
    };
    // The parent process is certain to be another process and still running, so its young file
    // looks like a save in progress.
    const fs::path live = temporary(::getppid());
    const fs::path ofTheDead = temporary(dead);
    // Same living writer, but the file's time is set 60 seconds past the limit, so age alone must
    // condemn it. The ending .1 keeps it apart from the young file.
    const fs::path liveButOld = dataDir.path() / ("settings.json.tmp." + std::to_string(::getppid()) + ".1");
    WriteText(liveButOld, "{}");
    fs::last_write_time(liveButOld,
                        fs::file_time_type::clock::now() - std::chrono::seconds(AtomicFile::kStaleSeconds + 60));

    // Cleaning up is part of a save, so one is needed before looking.
    Settings::SetInt("Level", 2);
    EXPECT_TRUE(fs::exists(live));
    EXPECT_FALSE(fs::exists(ofTheDead));
    EXPECT_FALSE(fs::exists(liveButOld));
    EXPECT_EQ(ReadText(file()), "{\n  \"Level\": 2\n}\n");
}

// A few integers take a few bytes: a file past 1 MB is set aside like any unreadable one, and
// one of exactly 1 MB is still read.
TEST_F(SettingsTest, AFileLargerThanAMegabyteIsKeptAsideAsCorrupt) {
    // 1048576 bytes, the largest size still read, and then one byte more.
    for (size_t size : {size_t(1) << 20, (size_t(1) << 20) + 1}) {
        SCOPED_TRACE(size);
        // Both sizes run in one test, so the log and the file set aside must start clean for each.
        log.lines.clear();
        fs::remove(dataDir.path() / "settings.json.corrupt");
        std::string text = "{\"Level\": 5}";
        // Trailing spaces are legal in JSON, so the text stays valid and size is the one reason to
        // refuse it.
        text += std::string(size - text.size(), ' ');
        WriteText(file(), text);
        Settings::Reload();
        const bool tooLarge = size > (size_t(1) << 20);
        EXPECT_EQ(Settings::GetInt("Level"), tooLarge ? 0 : 5);
        EXPECT_EQ(fs::exists(dataDir.path() / "settings.json.corrupt"), tooLarge);
        ASSERT_EQ(log.warnings().size(), tooLarge ? 1u : 0u);
        if (!tooLarge) continue;
        EXPECT_EQ(fs::file_size(dataDir.path() / "settings.json.corrupt"), size);
        EXPECT_NE(log.warnings()[0].text.find("larger than 1048576 bytes"), std::string::npos);
        Settings::SetInt("Level", 6);  // the game goes on with a small file of its own
        EXPECT_EQ(ReadText(file()), "{\n  \"Level\": 6\n}\n");
    }
}

TEST_F(SettingsTest, DeleteAllForgetsTheKeysAndTheFile) {
    Settings::SetInt("Level", 4);
    Settings::DeleteAll();
    EXPECT_FALSE(Settings::HasKey("Level"));
    // Reads from disk again, which shows that the keys were not just dropped from memory.
    Settings::Reload();
    EXPECT_FALSE(Settings::HasKey("Level"));
    EXPECT_FALSE(fs::exists(file()));
}

TEST_F(SettingsTest, AFolderThatCannotBeCreatedLogsOneWarningAndKeepsTheValue) {
    WriteText(dataDir.path() / "not-a-folder", "x");
    // The path runs through a plain file, so the folder cannot be created, and the system's reason
    // is "Not a directory".
    Paths::SetDataDir(dataDir.path() / "not-a-folder" / "whittle");
    Settings::Reload();

    EXPECT_NO_THROW(Settings::SetInt("Level", 5));
    EXPECT_EQ(Settings::GetInt("Level"), 5);
    ASSERT_EQ(log.warnings().size(), 1u);
    EXPECT_NE(log.warnings()[0].text.find((dataDir.path() / "not-a-folder/whittle/settings.json").string()),
              std::string::npos)
        << log.warnings()[0].text;
    EXPECT_NE(log.warnings()[0].text.find("Not a directory"), std::string::npos) << log.warnings()[0].text;
}

struct CorruptFile {
    // Becomes part of the test's name, so it must be unique and made of letters, digits or
    // underscores.
    const char* name;
    const char* text;
    const char* problem;  // part of the warning
};

// GoogleTest finds this by its name and the argument's type, and uses it to show the parameter in
// readable form.
void PrintTo(const CorruptFile& c, std::ostream* out) { *out << c.name << ": " << c.text; }

class CorruptSettingsTest : public SettingsTest, public ::testing::WithParamInterface<CorruptFile> {};

TEST_P(CorruptSettingsTest, IsKeptAsideWithOneWarningAndNoKeys) {
    const fs::path older = dataDir.path() / "settings.json.corrupt";
    const fs::path corrupt = dataDir.path() / "settings.json.corrupt.2";
    // The first name for a file set aside is taken, so the new one must go to .2 and leave the
    // older alone.
    WriteText(older, "an older corrupt file");
    WriteText(file(), GetParam().text);

    // The file was written after SetUp had called Reload, yet it is seen here: reading waits for
    // the first query.
    EXPECT_FALSE(Settings::HasKey("Level"));
    EXPECT_FALSE(Settings::HasKey("CurrentLevel"));
    EXPECT_EQ(Settings::GetInt("Level", 8), 8);

    EXPECT_FALSE(fs::exists(file()));
    EXPECT_EQ(ReadText(corrupt), GetParam().text);
    EXPECT_EQ(ReadText(older), "an older corrupt file");
    // Three queries, one warning: the file is read once and the result is kept.
    ASSERT_EQ(log.warnings().size(), 1u);
    const std::string warning = log.warnings()[0].text;
    EXPECT_NE(warning.find(file().string()), std::string::npos) << warning;
    EXPECT_NE(warning.find(GetParam().problem), std::string::npos) << warning;

    // The game goes on and saves a fresh file.
    Settings::SetInt("Level", 1);
    Settings::Reload();
    EXPECT_EQ(Settings::GetInt("Level"), 1);
    EXPECT_EQ(log.warnings().size(), 1u);
}

// BadJson has 11 characters and no closing brace, so the error is at column 12, just past the end.
// 1e400 is beyond the largest double, about 1.8e308, and the byte ff cannot occur in UTF-8.
INSTANTIATE_TEST_SUITE_P(Files, CorruptSettingsTest,
                         ::testing::Values(CorruptFile{"BadJson", "{\"Level\": 1", "parse error at line 1, column 12"},
                                           CorruptFile{"Empty", "", "parse error"},
                                           CorruptFile{"Array", "[1, 2]", "a JSON array, not an object"},
                                           CorruptFile{"NumberTooLargeForADouble", "{\"Level\": 1e400}",
                                                       "number overflow"},
                                           CorruptFile{"BrokenUtf8", "{\"Level\": 1, \"\xff\": 2}", "not valid JSON"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SettingsTest, EveryCorruptFileIsKeptAsideAndNoneIsOverwritten) {
    for (int start = 1; start <= 3; ++start) {
        WriteText(file(), "{\"Level\": " + std::to_string(start));
        // Needed in each round, as the settings already read would otherwise hide the new file.
        Settings::Reload();
        EXPECT_FALSE(Settings::HasKey("Level"));
    }
    // The first keeps the plain name and later ones are numbered from 2, each with its own text.
    EXPECT_EQ(ReadText(dataDir.path() / "settings.json.corrupt"), "{\"Level\": 1");
    EXPECT_EQ(ReadText(dataDir.path() / "settings.json.corrupt.2"), "{\"Level\": 2");
    EXPECT_EQ(ReadText(dataDir.path() / "settings.json.corrupt.3"), "{\"Level\": 3");
    EXPECT_EQ(log.warnings().size(), 3u);
}

struct BadKey {
    const char* name;
    const char* text;
    const char* problem;  // part of the warning, which names the key "Other"
};

void PrintTo(const BadKey& c, std::ostream* out) { *out << c.name << ": " << c.text; }

class BadKeyTest : public SettingsTest, public ::testing::WithParamInterface<BadKey> {};

// The bad key sits between two good ones, so both the key before it and the key after it must
// survive.
TEST_P(BadKeyTest, IsDroppedAloneWithOneWarningThatNamesIt) {
    WriteText(file(), GetParam().text);
    EXPECT_EQ(Settings::GetInt("Level"), 7);
    EXPECT_EQ(Settings::GetInt("CurrentLevel"), 2);
    EXPECT_FALSE(Settings::HasKey("Other"));
    // The file as a whole is valid JSON, so it stays in place and is not set aside.
    EXPECT_TRUE(fs::exists(file()));
    EXPECT_FALSE(fs::exists(dataDir.path() / "settings.json.corrupt"));
    ASSERT_EQ(log.warnings().size(), 1u);
    const std::string warning = log.warnings()[0].text;
    EXPECT_NE(warning.find("\"Other\""), std::string::npos) << warning;
    EXPECT_NE(warning.find(GetParam().problem), std::string::npos) << warning;
}

// 3000000000 is valid JSON but above the largest 32-bit int, 2147483647, and its negative is below
// the smallest. Such values are dropped and not clamped, just as 1.5 is not rounded.
INSTANTIATE_TEST_SUITE_P(
    Keys, BadKeyTest,
    ::testing::Values(
        BadKey{"String", R"({"Level": 7, "Other": "x", "CurrentLevel": 2})", "is a string"},
        BadKey{"Float", R"({"Level": 7, "Other": 1.5, "CurrentLevel": 2})", "floating-point"},
        BadKey{"Null", R"({"Level": 7, "Other": null, "CurrentLevel": 2})", "is a null"},
        BadKey{"Object", R"({"Level": 7, "Other": {"a": 1}, "CurrentLevel": 2})", "is an object"},
        BadKey{"AboveIntRange", R"({"Level": 7, "Other": 3000000000, "CurrentLevel": 2})", "out of int range"},
        BadKey{"BelowIntRange", R"({"Level": 7, "Other": -3000000000, "CurrentLevel": 2})", "out of int range"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace whittle::test
