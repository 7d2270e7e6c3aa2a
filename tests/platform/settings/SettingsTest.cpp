#include "platform/settings/Settings.h"

#include <gtest/gtest.h>

#include "support/TempDataDir.h"

namespace whittle::test {
namespace {
namespace fs = std::filesystem;

class SettingsTest : public ::testing::Test {
protected:
    void SetUp() override {
        Settings::SetCrashBeforeRenameForTests(false);
        Settings::Reload();
    }
    void TearDown() override {
        Settings::SetCrashBeforeRenameForTests(false);
        Settings::Reload();
    }
    fs::path file() const { return dataDir.path() / "settings.json"; }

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
    EXPECT_EQ(ReadText(file()), "{\n  \"CurrentLevel\": 1,\n  \"Level\": -3\n}\n");
    EXPECT_FALSE(fs::exists(dataDir.path() / "settings.json.tmp"));
    EXPECT_TRUE(log.warnings().empty());
}

TEST_F(SettingsTest, ACrashBeforeTheRenameKeepsTheOldFileWhole) {
    Settings::SetInt("Level", 1);
    const std::string before = ReadText(file());

    Settings::SetCrashBeforeRenameForTests(true);
    Settings::SetInt("Level", 2);
    EXPECT_EQ(Settings::GetInt("Level"), 2);  // memory has it; the file does not yet
    EXPECT_EQ(ReadText(file()), before);
    EXPECT_TRUE(fs::exists(dataDir.path() / "settings.json.tmp"));

    // The next launch reads the old file and the leftover temporary file (here half written) is no harm.
    WriteText(dataDir.path() / "settings.json.tmp", "{\"Lev");
    Settings::SetCrashBeforeRenameForTests(false);
    Settings::Reload();
    EXPECT_EQ(Settings::GetInt("Level"), 1);

    Settings::SetInt("Level", 3);
    Settings::Reload();
    EXPECT_EQ(Settings::GetInt("Level"), 3);
    EXPECT_FALSE(fs::exists(dataDir.path() / "settings.json.tmp"));
    EXPECT_TRUE(log.warnings().empty());
}

TEST_F(SettingsTest, DeleteAllForgetsTheKeysAndTheFile) {
    Settings::SetInt("Level", 4);
    Settings::DeleteAll();
    EXPECT_FALSE(Settings::HasKey("Level"));
    Settings::Reload();
    EXPECT_FALSE(Settings::HasKey("Level"));
    EXPECT_FALSE(fs::exists(file()));
}

TEST_F(SettingsTest, AFolderThatCannotBeCreatedLogsOneWarningAndKeepsTheValue) {
    WriteText(dataDir.path() / "not-a-folder", "x");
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
    const char* name;
    const char* text;
    const char* problem;  // part of the warning
};

class CorruptSettingsTest : public SettingsTest, public ::testing::WithParamInterface<CorruptFile> {};

TEST_P(CorruptSettingsTest, IsKeptAsideWithOneWarningAndNoKeys) {
    const fs::path corrupt = dataDir.path() / "settings.json.corrupt";
    WriteText(corrupt, "an older corrupt file");
    WriteText(file(), GetParam().text);

    EXPECT_FALSE(Settings::HasKey("Level"));
    EXPECT_FALSE(Settings::HasKey("CurrentLevel"));
    EXPECT_EQ(Settings::GetInt("Level", 8), 8);

    EXPECT_FALSE(fs::exists(file()));
    EXPECT_EQ(ReadText(corrupt), GetParam().text);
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

INSTANTIATE_TEST_SUITE_P(
    Files, CorruptSettingsTest,
    ::testing::Values(CorruptFile{"BadJson", "{\"Level\": 1", "parse error at line 1, column 12"},
                      CorruptFile{"Empty", "", "parse error"},
                      CorruptFile{"Array", "[1, 2]", "a JSON array, not an object"},
                      CorruptFile{"StringValue", "{\"Level\": \"two\"}", "\"Level\" is a string"},
                      CorruptFile{"FloatValue", "{\"CurrentLevel\": 1, \"Level\": 1.5}", "\"Level\" is a floating-point number"},
                      CorruptFile{"OutOfRange", "{\"Level\": 3000000000}", "\"Level\" is out of int range"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace whittle::test
