/*
 * Plays the same session twice, first in a window with synthetic clicks and then headless from the
 * recorded pointer events, and requires both runs to write identical analytics. The two runs keep
 * separate data folders, so neither starts from the other's settings, and they share just the
 * recording and the frame count. A second test covers the command lines that --record refuses.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "support/WhittleBinary.h"

namespace whittle::test {
namespace {

// The shell's command -v exits with 0 when it finds the tool. The name goes into the command
// unquoted, so pass a plain word.
bool OnPath(const char* tool) { return std::system((std::string("command -v ") + tool + " >/dev/null").c_str()) == 0; }

// A window session under Xvfb, its start button pressed by xdotool again and again until the session
// ends, recorded with --record; played back headless, it writes the same analytics byte for byte.
TEST_F(WhittleBinary, ARecordedWindowSessionReplaysHeadlessToTheSameAnalytics) {
    if (!OnPath("xvfb-run") || !OnPath("xdotool")) GTEST_SKIP() << "needs xvfb-run and xdotool (tools/setup.sh)";
    const fs::path script = dir.path() / "session.sh", record = dir.path() / "session.json";
    // Both runs get this count, so they stop at the same game time. At 1/60 s a frame, 330 frames
    // are 5.5 s, which leaves about 1.6 s for a click to land.
    const std::string frames = "330";  // the start button shows at 3.9 s of game time
    // The game runs in the background so that the loop can click while it lives. The closing wait
    // hands the game's exit status to the script, and so to the assertion below.
    WriteText(script, "set -u\n" + std::string(WHITTLE_BINARY) + " --record " + record.string() + " --data-dir " +
                          (dir.path() / "window").string() + " --frames " + frames + " 2>" +
                          (dir.path() / "window-err.txt").string() +
                          " &\n"
                          "game=$!\n"
                          "window=$(xdotool search --sync --name Whittle | head -1)\n"
                          "while kill -0 $game 2>/dev/null; do\n"
                          "  xdotool mousemove --window \"$window\" 270 800 click 1 2>/dev/null\n"
                          "  sleep 0.15\n"
                          "done\n"
                          "wait $game\n");
    fs::create_directories(dir.path());
    // A hung session is killed after 240 s and gives a nonzero status instead of blocking the test
    // run.
    const std::string run = "timeout 240 xvfb-run -a -s '-screen 0 1280x1024x24' bash " + script.string();
    ASSERT_EQ(std::system(run.c_str()), 0) << ReadText(dir.path() / "window-err.txt");
    const std::string recorded = ReadText(record);
    // Without a recorded press and release, two idle runs could agree and prove nothing.
    ASSERT_NE(recorded.find("\"down\""), std::string::npos) << recorded;
    ASSERT_NE(recorded.find("\"up\""), std::string::npos) << recorded;

    ASSERT_EQ(Run("--headless --frames " + frames + " --input " + record.string() + " --data-dir " + data().string()),
              0)
        << err();
    const fs::path window = dir.path() / "window" / "analytics";
    // Part 1 begins only if a click took effect, not merely if it was recorded.
    const std::string road = ReadText(window / "progression.jsonl");
    EXPECT_NE(road.find("\"Start\", \"text\": \"Level 1 Part 1\""), std::string::npos)
        << "the pressed start button ended the arrival: " << road;
    for (const char* file : {"progression.jsonl", "publisher.jsonl"})
        EXPECT_EQ(Lines(std::string("analytics/") + file), ReadText(window / file)) << file;
}

TEST_F(WhittleBinary, RecordIsForAWindowSessionAndNeedsAPlaceForItsFile) {
    struct Case {
        std::string args, said;
    };
    const std::string file = (dir.path() / "r.json").string();
    // The third path lies in a folder that does not exist.
    for (const Case& c : {Case{"--headless --record " + file, "--record records the pointer of a window session"},
                          Case{"--autoplay --record " + file, "--record records the pointer of a window session"},
                          Case{"--record " + (dir.path() / "no/such/r.json").string(), "there is no folder"}}) {
        EXPECT_EQ(Run(c.args + " --data-dir " + data().string()), 2) << c.args;
        EXPECT_NE(err().find(c.said), std::string::npos) << err();
        EXPECT_FALSE(fs::exists(file));
    }
}

}  // namespace
}  // namespace whittle::test
