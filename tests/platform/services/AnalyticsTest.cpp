/*
 * Checks the two analytics services, which keep recent events in memory and append every event as
 * a JSON line to a file of their own under the data folder. Tests send events, move the test
 * clock, and compare the files' exact text with the events in memory and the captured warnings.
 * The later tests spoil the file or its folder beforehand, or make writes fail, and expect a
 * warning in place of an exception, with no damage to whole lines. Clock and services are static,
 * so the fixture resets them before each test.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/services/RecentEvents.h"

#include <unistd.h>

#include <cerrno>

#include "platform/core/Time.h"
#include "platform/settings/AtomicFile.h"
#include "platform/services/ProgressionAnalytics.h"
#include "platform/services/PublisherAnalytics.h"
#include "support/TempDataDir.h"

namespace whittle::test {
namespace {
namespace fs = std::filesystem;

// Event lines carry the clock's time, so it must start at zero for the expected texts to match.
class AnalyticsTest : public ::testing::Test {
protected:
    void SetUp() override {
        Time::Reset();
        ProgressionAnalytics::Reset();
        PublisherAnalytics::Reset();
    }
    void TearDown() override { Time::Reset(); }
    // Builds the path only; it does not create the folder.
    fs::path analytics(const char* name) const { return dataDir.path() / "analytics" / name; }

    TempDataDir dataDir;
    LogCapture log;
};

TEST_F(AnalyticsTest, ProgressionEventsAreAppendedOneLineEach) {
    ProgressionAnalytics::Initialize();
    ProgressionAnalytics::Event(ProgressionStatus::Start, "Level 3 Part 1");
    Time::Advance(0.1);
    // The status type can also be reached through the service class, as here.
    ProgressionAnalytics::Event(ProgressionAnalytics::Status::Complete, "Level 3 Part 1", 120);
    Time::Advance(1.4);
    ProgressionAnalytics::Event(ProgressionStatus::Complete, "Level \"3\"");

    // The steps of 0.1 and 1.4 add up to the last time, 1.5. An event without a score has no score
    // key at all, and quotes inside the text are escaped so that the line stays valid JSON.
    EXPECT_EQ(ReadText(analytics("progression.jsonl")),
              "{\"time\": 0.0, \"status\": \"Start\", \"text\": \"Level 3 Part 1\"}\n"
              "{\"time\": 0.1, \"status\": \"Complete\", \"text\": \"Level 3 Part 1\", \"score\": 120}\n"
              "{\"time\": 1.5, \"status\": \"Complete\", \"text\": \"Level \\\"3\\\"\"}\n");
    ASSERT_EQ(ProgressionAnalytics::events().size(), 3u);
    EXPECT_EQ(ProgressionAnalytics::events()[1].score, 120);
    EXPECT_TRUE(ProgressionAnalytics::initialized());
    EXPECT_TRUE(log.warnings().empty());
}

TEST_F(AnalyticsTest, PublisherEventsAreAppendedInTheirKeyOrder) {
    PublisherAnalytics::GameStart();
    Time::Advance(0.5);
    // Level, attempt and score come first, then five texts. A missing score is written as null and
    // empty texts stay in the line, unlike in the progression file.
    PublisherAnalytics::LevelStart(3, 1, std::nullopt, "", "", "", "", "");
    Time::Advance(2.25);
    PublisherAnalytics::LevelComplete(3, 1, 250, "Kitchen", "Soups", "Serve", "Carrot soup", "x", "coins");

    // Compared as text, since a parsed object would not show the order of the keys.
    EXPECT_EQ(ReadText(analytics("publisher.jsonl")),
              "{\"time\": 0.0, \"event\": \"game_start\"}\n"
              "{\"time\": 0.5, \"event\": \"level_start\", \"level\": 3, \"attempt\": 1, \"score\": null, "
              "\"level_collection_1\": \"\", \"level_collection_2\": \"\", \"mission_type\": \"\", "
              "\"mission_name\": \"\", \"extra\": \"\"}\n"
              "{\"time\": 2.75, \"event\": \"level_complete\", \"level\": 3, \"attempt\": 1, \"score\": 250, "
              "\"level_collection_1\": \"Kitchen\", \"level_collection_2\": \"Soups\", \"mission_type\": \"Serve\", "
              "\"mission_name\": \"Carrot soup\", \"extra\": \"x\", \"reward\": \"coins\"}\n");
    EXPECT_EQ(PublisherAnalytics::events().size(), 3u);
    EXPECT_TRUE(log.warnings().empty());
}

TEST_F(AnalyticsTest, PublisherDebugPanelShowsTheLastEvents) {
    EXPECT_TRUE(PublisherAnalytics::debugPanelVisible());
    PublisherAnalytics::HideDebugPanel();
    EXPECT_FALSE(PublisherAnalytics::debugPanelVisible());
    PublisherAnalytics::ShowDebugPanel();
    EXPECT_TRUE(PublisherAnalytics::debugPanelVisible());

    PublisherAnalytics::GameStart();
    PublisherAnalytics::LevelStart(1, 2, std::nullopt, "", "", "", "", "");
    Time::Advance(1.5);
    PublisherAnalytics::LevelComplete(1, 2, 90, "", "", "", "", "", "coins");

    // The two newest of three events, oldest first. The panel's lines leave out a missing score
    // and empty texts, and show the time with two decimals.
    EXPECT_EQ(PublisherAnalytics::lastEvents(2),
              (std::vector<std::string>{"0.00s level_start level 1 attempt 2",
                                        "1.50s level_complete level 1 attempt 2 score 90 reward coins"}));
    // Asking for more than there are gives just what there is.
    EXPECT_EQ(PublisherAnalytics::lastEvents(10).size(), 3u);
    EXPECT_EQ(PublisherAnalytics::lastEvents(10)[0], "0.00s game_start");

    // Hidden first, so that the panel being visible afterwards can only come from Reset.
    PublisherAnalytics::HideDebugPanel();
    PublisherAnalytics::Reset();
    EXPECT_TRUE(PublisherAnalytics::debugPanelVisible());
    EXPECT_TRUE(PublisherAnalytics::lastEvents(5).empty());
}

TEST_F(AnalyticsTest, AnAnalyticsFileThatIsASymlinkIsNeverAppendedThrough) {
    const fs::path elsewhere = dataDir.path() / "elsewhere.txt";
    WriteText(elsewhere, "someone else's file\n");
    // The links can be placed only once their folder exists; both services then find a link where
    // their file should be.
    fs::create_directories(dataDir.path() / "analytics");
    fs::create_symlink(elsewhere, analytics("progression.jsonl"));
    fs::create_symlink(elsewhere, analytics("publisher.jsonl"));

    ProgressionAnalytics::Event(ProgressionStatus::Start, "Level 1");
    PublisherAnalytics::GameStart();

    EXPECT_EQ(ReadText(elsewhere), "someone else's file\n");
    // One warning from each service, in the order of the two calls.
    ASSERT_EQ(log.warnings().size(), 2u);
    EXPECT_NE(log.warnings()[0].text.find("symlink"), std::string::npos) << log.warnings()[0].text;
}

// Memory stays flat over thousands of levels: the files hold the record, memory the last events.
TEST_F(AnalyticsTest, OnlyTheLastEventsStayInMemoryAndTheFilesKeepThemAll) {
    // Must be larger than kKept, or nothing would be dropped and the size checks would not hold.
    const int levels = 2000;
    for (int n = 1; n <= levels; ++n) {
        ProgressionAnalytics::Event(ProgressionStatus::Start, "Level " + std::to_string(n));
        PublisherAnalytics::LevelStart(n, 0, std::nullopt, "", "", "", "", "");
    }
    EXPECT_EQ(ProgressionAnalytics::events().size(), RecentEvents<ProgressionEvent>::kKept);
    EXPECT_EQ(PublisherAnalytics::events().size(), RecentEvents<PublisherEvent>::kKept);
    EXPECT_EQ(ProgressionAnalytics::events().back().text, "Level 2000");
    EXPECT_EQ(PublisherAnalytics::events().back().level, levels);
    std::string lines = ReadText(analytics("progression.jsonl"));
    // Each event ends in one line end, so counting them counts the events in the file.
    EXPECT_EQ(std::count(lines.begin(), lines.end(), '\n'), levels);
    EXPECT_EQ(PublisherAnalytics::lastEvents(2).back(), "0.00s level_start level 2000 attempt 0");
}

TEST_F(AnalyticsTest, AFileThatCannotBeWrittenLogsAWarningAndKeepsTheEvent) {
    // A plain file takes the folder's name, so neither service can open a file beneath it.
    WriteText(dataDir.path() / "analytics", "a file where the folder should be");

    EXPECT_NO_THROW(ProgressionAnalytics::Event(ProgressionStatus::Start, "Level 1 Part 1"));
    EXPECT_NO_THROW(PublisherAnalytics::GameStart());

    EXPECT_EQ(ProgressionAnalytics::events().size(), 1u);
    EXPECT_EQ(PublisherAnalytics::events().size(), 1u);
    ASSERT_EQ(log.warnings().size(), 2u);
    EXPECT_NE(log.warnings()[0].text.find(analytics("progression.jsonl").string()), std::string::npos);
    EXPECT_NE(log.warnings()[1].text.find(analytics("publisher.jsonl").string()), std::string::npos);
}

TEST_F(AnalyticsTest, ATornLastLineMovesAsideAndTheNextEventStartsItsOwnLine) {
    const std::string whole = "{\"time\": 0.0, \"event\": \"game_start\"}\n";
    // The file ends without a line end, the mark of an append that was cut off.
    WriteText(analytics("publisher.jsonl"), whole + "{\"time\": 3.5, \"event\": \"level_st");

    PublisherAnalytics::GameStart();
    // The second event meets a mended file, so there is still one warning at the end.
    PublisherAnalytics::GameStart();

    // The clock stands at zero, so both new lines equal the old whole one: three in all.
    EXPECT_EQ(ReadText(analytics("publisher.jsonl")), whole + whole + whole);
    EXPECT_EQ(ReadText(analytics("publisher.jsonl.torn")), "{\"time\": 3.5, \"event\": \"level_st\n");
    ASSERT_EQ(log.warnings().size(), 1u);
    EXPECT_NE(log.warnings()[0].text.find("publisher.jsonl.torn"), std::string::npos);
}

TEST_F(AnalyticsTest, AFileThatIsOneTornLineKeepsItAsideAndStartsAfresh) {
    // No line end anywhere, so the whole content counts as torn and the file is emptied before the
    // new line goes in.
    WriteText(analytics("progression.jsonl"), "{\"time\": 0.0, \"sta");
    WriteText(analytics("progression.jsonl.torn"), "an older torn line\n");

    ProgressionAnalytics::Event(ProgressionStatus::Start, "Level 1");

    EXPECT_EQ(ReadText(analytics("progression.jsonl")),
              "{\"time\": 0.0, \"status\": \"Start\", \"text\": \"Level 1\"}\n");
    // Torn parts are added after older ones, and each gets a line end so that they stay apart.
    EXPECT_EQ(ReadText(analytics("progression.jsonl.torn")), "an older torn line\n{\"time\": 0.0, \"sta\n");
}

// Torn lines longer than the chunk in which the tail is read backwards, and a line end right at a
// chunk's edge: the torn part moves whole, the whole lines stay.
TEST_F(AnalyticsTest, ATornLineIsFoundFromTheTailWhateverItsLength) {
    const size_t chunk = 1 << 16;
    const std::string whole = "{\"time\": 0.0, \"event\": \"game_start\"}\n";
    // The whole lines take 2 * 65536 + 1 bytes, ending in a line end. Read back from the end in
    // chunks, a torn part of 65535 bytes puts that line end first in the last chunk, and one of
    // 65536 puts it last in the chunk before. The longest needs several chunks before a line end
    // is met.
    for (size_t tornLength : {size_t(1), chunk - 1, chunk, chunk + 1, 3 * chunk + 7}) {
        SCOPED_TRACE(tornLength);
        // The torn file is added to, so one left by the previous length would spoil the
        // comparison.
        fs::remove(analytics("publisher.jsonl.torn"));
        const std::string lines = std::string(2 * chunk - whole.size(), 'x') + "\n" + whole;
        const std::string torn(tornLength, 'y');
        WriteText(analytics("publisher.jsonl"), lines + torn);
        PublisherAnalytics::GameStart();
        EXPECT_EQ(ReadText(analytics("publisher.jsonl")), lines + whole);
        EXPECT_EQ(ReadText(analytics("publisher.jsonl.torn")), torn + "\n");
    }
}

// Writes that come up short, as on a full disk: half of what is asked, then no space at all.
ssize_t HalfThenNoSpace(int fd, const void* data, size_t size) {
    // Carries over between calls: false means the next write gets through by half, true means it
    // fails.
    static bool full = false;
    // Half of a single byte would be zero, which is neither progress nor an error, so such a write
    // fails straight away.
    if (full || size < 2) {
        full = false;  // the next line starts afresh
        errno = ENOSPC;
        return -1;
    }
    full = true;
    return ::write(fd, data, size / 2);
}

TEST_F(AnalyticsTest, AnAppendThatComesUpShortLeavesNoHalfLine) {
    // Goes through the normal writer, so the failed append has a whole line in front of it that
    // must survive.
    ProgressionAnalytics::Event(ProgressionStatus::Start, "Level 1");
    const std::string before = ReadText(analytics("progression.jsonl"));
    AtomicFile::SetWriterForTests(HalfThenNoSpace);
    ProgressionAnalytics::Event(ProgressionStatus::Start, "Level 1 Part 1");
    // The writer is shared by the whole process, so it is put back before the checks and the later
    // event.
    AtomicFile::SetWriterForTests(nullptr);

    // The half that reached the file was cut off again, leaving it byte for byte as before.
    EXPECT_EQ(ReadText(analytics("progression.jsonl")), before);
    EXPECT_EQ(ProgressionAnalytics::events().size(), 2u);  // memory keeps it
    ASSERT_EQ(log.warnings().size(), 1u);
    EXPECT_NE(log.warnings()[0].text.find("No space left on device; the part of the line written was cut off"),
              std::string::npos)
        << log.warnings()[0].text;
    // The next event finds a whole file and no torn line to set aside.
    ProgressionAnalytics::Event(ProgressionStatus::Start, "Level 1 Part 2");
    EXPECT_FALSE(fs::exists(analytics("progression.jsonl.torn")));
    EXPECT_EQ(log.warnings().size(), 1u);
}

}  // namespace
}  // namespace whittle::test
