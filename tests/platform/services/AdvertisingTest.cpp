/*
 * Checks the start-up of the advertising service and that its key stays private. A test registers
 * callbacks, sets the key and calls Initialize, then reads the recorded events, the captured log
 * and the data folder. The service state is static, so the fixture resets it around each test.
 */
#include "platform/services/Advertising.h"

#include <gtest/gtest.h>

#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/services/ProgressionAnalytics.h"
#include "platform/services/PublisherAnalytics.h"
#include "platform/settings/Settings.h"
#include "support/TempDataDir.h"
#include "whittle/AdKey.h"

namespace whittle::test {
namespace {
namespace fs = std::filesystem;

// Callbacks registered here capture locals of the test by reference, so they must not be called
// once the test body has returned.
class AdvertisingTest : public ::testing::Test {
protected:
    void SetUp() override {
        Advertising::Reset();
        ProgressionAnalytics::Reset();
        PublisherAnalytics::Reset();
        Settings::Reload();
    }
    void TearDown() override {
        Advertising::Reset();
        Settings::Reload();
    }

    TempDataDir dataDir;
    LogCapture log;
};

TEST_F(AdvertisingTest, InitializeCallsTheCallbacksInOrderOnce) {
    std::vector<std::string> calls;
    Advertising::RegisterInitializedCallback([&] { calls.push_back("first"); });
    Advertising::RegisterInitializedCallback([&] { calls.push_back("second"); });
    Advertising::SetKey(kAdvertisingKey);
    // Setting the key neither starts the service nor calls anyone; that waits for Initialize.
    EXPECT_TRUE(calls.empty());
    EXPECT_FALSE(Advertising::initialized());

    Advertising::Initialize();
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "second"}));
    EXPECT_TRUE(Advertising::initialized());
    EXPECT_TRUE(Advertising::hasKey());

    // Late callbacks hear at once; a second Initialize calls nobody again.
    Advertising::RegisterInitializedCallback([&] { calls.push_back("late"); });
    Advertising::Initialize();
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "second", "late"}));
    // One "Initialize" for two calls: the repeat is not recorded either. The key's text is not
    // part of its event.
    EXPECT_EQ(Advertising::events(), (std::vector<std::string>{"SetKey", "Initialize"}));

    Advertising::Reset();
    EXPECT_FALSE(Advertising::initialized());
    EXPECT_FALSE(Advertising::hasKey());
}

TEST_F(AdvertisingTest, TheKeyNeverReachesTheLogOrAFile) {
    const std::string key = kAdvertisingKey;
    // Stops at once if the key is not complete, since the searches below look for its full text.
    ASSERT_EQ(key.size(), 86u);
    // Runs inside Initialize, while the service holds the key, and makes the other services write
    // their files and a log line to search.
    Advertising::RegisterInitializedCallback([] {
        ProgressionAnalytics::Event(ProgressionStatus::Start, "Level 1 Part 1");
        PublisherAnalytics::GameStart();
        Settings::SetInt("Level", 1);
        Log::Info("advertising is up");
    });
    Advertising::SetKey(key);
    Advertising::Initialize();

    // Without a captured line the loop below would pass without checking anything.
    ASSERT_FALSE(log.lines.empty());
    for (const auto& line : log.lines) EXPECT_EQ(line.text.find(key), std::string::npos) << line.text;
    int files = 0;
    for (const auto& entry : fs::recursive_directory_iterator(dataDir.path())) {
        if (!entry.is_regular_file()) continue;
        ++files;
        EXPECT_EQ(ReadText(entry.path()).find(key), std::string::npos) << entry.path();
    }
    // The progression file, the publisher file and the settings file. The count proves that the
    // search really read them.
    EXPECT_EQ(files, 3);
    for (const auto& event : Advertising::events()) EXPECT_EQ(event.find(key), std::string::npos);
}

TEST_F(AdvertisingTest, InitializingWithoutAKeyWarns) {
    bool called = false;
    Advertising::RegisterInitializedCallback([&] { called = true; });
    Advertising::Initialize();
    // A missing key costs a warning but does not hold back the callbacks, so a game that waits for
    // them still goes on.
    EXPECT_TRUE(called);
    EXPECT_FALSE(Advertising::hasKey());
    EXPECT_EQ(log.warnings().size(), 1u);
}

}  // namespace
}  // namespace whittle::test
