/*
 * Runs the game from the command line and judges it from outside, by its exit code, its error text
 * and the files it leaves in the data folder. Refused command lines must exit with 2, and accepted
 * runs with 0. Within a test the data folder outlives a run, which is how a relaunch finds the
 * level stored before it. Played tests feed a recorded input script, take the run length from the
 * script's last event, and compare the progression log after ProgressionRoadOf has reduced it to a
 * line of starts and completions.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

#include "support/InputScriptTime.h"
#include "support/WhittleBinary.h"

namespace whittle::test {
namespace {

// Two groups of cases share the temporary folder: wrong options, each tried with a good data
// folder, and then wrong data folders, each tried with good options.
TEST_F(WhittleBinary, BadCommandLinesSayWhatIsWrongAndWriteNothing) {
    fs::create_directories(dir.path());
    // Valid JSON with a key the input format does not know, so the refusal names the place in the
    // document, /0/press, and not a line and column.
    WriteText(dir.path() / "bad.json", R"([{"t": 1, "press": [1, 2]}])");
    WriteText(dir.path() / "file", "not a folder");
    // The overflowing number stands on the second line to show that lines are counted: column 12
    // there is the last digit of 1e400.
    WriteText(dir.path() / "huge.json", "[{\"t\": 1, \"up\": [1, 2]},\n {\"t\": 1e400, \"down\": [1, 2]}]");
    // 1e300 fits a double, so the JSON parses and the refusal has to come from the check of the
    // screen point.
    WriteText(dir.path() / "far.json", R"([{"t": 1, "down": [1e300, 2]}])");
    // Column 10 is the second of the two commas, the first character that cannot follow.
    WriteText(dir.path() / "syntax.json", R"([{"t": 1,, "down": [1, 2]}])");
    struct Case {
        std::string args;
        std::string message;
    };
    // Number options are tried on both sides of what a type can hold. 99999999999999999999 does
    // not fit 64 bits, while 2000000000000 does and fails on the limit of 1e12 frames. A tiny --dt
    // meets the same limit through --seconds: 1 s in steps of 1e-300 s would be 1e300 frames.
    // Seeds end at 2^32 - 1 and levels at 2^31 - 1, so 2147483648 is the first level refused. The
    // --shots case with a folder that is not empty relies on the files written above.
    for (const Case& c : std::vector<Case>{
             {"--headless --bogus", "unknown option '--bogus'"},
             {"--headless --seconds abc", "--seconds needs a positive number, not 'abc'"},
             {"--headless --frames 2.5", "--frames needs a positive whole number"},
             {"--headless --dt -1", "--dt needs a positive number"},
             {"--headless --seconds 1 --frames 3", "give --seconds or --frames, not both"},
             {"--headless --size 540", "--size needs WIDTHxHEIGHT"},
             {"--headless --input " + (dir.path() / "missing.json").string(),
              "missing.json: cannot open the input file"},
             {"--headless --input " + (dir.path() / "bad.json").string(), "bad.json: at /0/press: unknown key 'press'"},
             {"--headless --scene ../../etc/passwd", "--scene: the asset path \"../../etc/passwd\" leaves assets/"},
             {"--headless --scene /etc/passwd", "--scene: the asset path \"/etc/passwd\" must be relative to assets/"},
             {"--headless --scene scenes/none.json", "--scene: there is no scene file assets/scenes/none.json"},
             {"--headless --seconds 1e19", "--seconds 1e19 is out of range: at most 1e12 frames of --dt"},
             {"--headless --seconds 1e400", "--seconds 1e400 is out of range"},
             {"--headless --dt 1e-300 --seconds 1", "--seconds 1 is out of range: at most 1e12 frames of --dt"},
             {"--headless --dt 1e400", "--dt 1e400 is out of range"},
             {"--headless --frames 99999999999999999999", "--frames 99999999999999999999 is out of range"},
             {"--headless --frames 2000000000000", "--frames 2000000000000 is out of range: at most 1000000000000"},
             {"--headless --seed 5000000000", "--seed 5000000000 is out of range: at most 4294967295"},
             {"--headless --input " + (dir.path() / "huge.json").string(),
              "huge.json: at line 2, column 12: not valid JSON: [json.exception.out_of_range.406] number overflow"},
             {"--headless --input " + (dir.path() / "far.json").string(),
              "far.json: at /0/down: expected a screen point [x, y] in pixels"},
             {"--headless --input " + (dir.path() / "syntax.json").string(),
              "syntax.json: at line 1, column 10: not valid JSON"},
             {"--headless --input " + dir.path().string(), dir.path().string() + ": is a folder, not an input file"},
             {"--headless --autoplay --input " + (dir.path() / "bad.json").string(),
              "give --autoplay or --input, not both"},
             {"--headless --levels 2", "--levels counts the levels --autoplay plays; give --autoplay too"},
             {"--headless --autoplay --levels 0", "--levels needs a positive whole number, not '0'"},
             {"--headless --shots " + (dir.path() / "shots").string(),
              "--shots takes its pictures as --autoplay plays"},
             {"--headless --autoplay --shots " + (dir.path() / "file").string(), "file is a file, not a folder"},
             {"--headless --autoplay --shots " + dir.path().string(),
              "is not empty; shots go into a new or empty folder"},
             {"--headless --memory-log " + (dir.path() / "m.log").string(),
              "--memory-log counts the levels --autoplay plays"},
             {"--headless --autoplay --memory-log " + dir.path().string(), "--memory-log: could not open"},
             {"--headless --autoplay --screenshot x.png", "--screenshot with --autoplay needs --seconds or --frames"},
             {"--headless --level 0", "--level needs a positive whole number, not '0'"},
             {"--headless --level -3", "--level needs a positive whole number, not '-3'"},
             {"--headless --level 2147483648", "--level 2147483648 is out of range: at most 2147483647"},
         }) {
        EXPECT_EQ(Run(c.args + " --data-dir " + data().string()), 2) << c.args;
        // The message is searched for, not compared whole, because some expected texts are only
        // the part after a path or before a parser's own words.
        EXPECT_NE(err().find(c.message), std::string::npos) << c.args << "\n" << err();
        // The data folder is named in each of these commands, so its absence shows that the
        // options are checked before it is created. The cases share the folder, so one that
        // created it would make the later ones fail here too.
        EXPECT_FALSE(fs::exists(data())) << c.args;
    }
    // The link's target is left missing on purpose; the last case below opens the game on the
    // link.
    fs::create_symlink(dir.path() / "nowhere", dir.path() / "dangling");
    struct DataDir {
        fs::path dir;
        std::string message;
    };
    // Three ways a folder can be unusable: its parent is a file, it is a file itself, or it is a
    // link that leads nowhere.
    for (const DataDir& c : std::vector<DataDir>{
             {dir.path() / "file" / "data", "cannot create the data directory"},
             {dir.path() / "file", "the data directory " + (dir.path() / "file").string() + " is a file, not a folder"},
             {dir.path() / "dangling", "the data directory " + (dir.path() / "dangling").string() +
                                           " is a symlink to " + (dir.path() / "nowhere").string() +
                                           ", which does not exist"},
         }) {
        EXPECT_EQ(Run("--headless --frames 1 --data-dir " + c.dir.string()), 2) << c.dir;
        const std::string said = err();
        EXPECT_NE(said.find(c.message), std::string::npos) << said;
        // One newline means one line of explanation, with no second error following from the
        // first.
        EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
        // The game must not follow the link and create the target.
        EXPECT_FALSE(fs::exists(dir.path() / "nowhere"));
    }
}

// The second launch depends on the settings the first one stored, so the two runs must stay in
// this order on the same data folder.
TEST_F(WhittleBinary, FirstAndSecondLaunchWriteTheirRoads) {
    ASSERT_EQ(Run("--headless --seconds 1 --data-dir " + data().string()), 0) << err();
    EXPECT_EQ(Lines("settings.json"), "{\n  \"Level\": 1\n}\n");
    // The time is one frame of 1/60 s. The whole file is compared, so a second of play without
    // input must log nothing after the level's start.
    EXPECT_EQ(Lines("analytics/progression.jsonl"),
              "{\"time\": 0.016666666666666666, \"status\": \"Start\", \"text\": \"Level 1\"}\n");
    std::string start =
        "{\"time\": 0.016666666666666666, \"event\": \"level_start\", \"level\": 1, \"attempt\": 0, "
        "\"score\": null, \"level_collection_1\": \"\", \"level_collection_2\": \"\", "
        "\"mission_type\": \"\", \"mission_name\": \"\", \"extra\": \"\"}\n";
    EXPECT_EQ(Lines("analytics/publisher.jsonl"),
              "{\"time\": 0.016666666666666666, \"event\": \"game_start\"}\n" + start);

    // Relaunching with level 1 stored closes that level and begins level 2 within a single frame,
    // without any input.
    ASSERT_EQ(Run("--headless --frames 1 --data-dir " + data().string()), 0) << err();
    EXPECT_EQ(Lines("settings.json"), "{\n  \"Level\": 2\n}\n");
    std::string progression = Lines("analytics/progression.jsonl");
    // The three lines are matched as one string to fix their order: the part ends, then the level,
    // then the next level starts. The time is again 1/60 s because the clock starts anew with each
    // launch.
    EXPECT_NE(progression.find("\"status\": \"Complete\", \"text\": \"Level 1 Part 6\", \"score\": 0}\n"
                               "{\"time\": 0.016666666666666666, \"status\": \"Complete\", \"text\": \"Level 1\", "
                               "\"score\": 0}\n"
                               "{\"time\": 0.016666666666666666, \"status\": \"Start\", \"text\": \"Level 2\"}\n"),
              std::string::npos)
        << progression;
    // The completion carries attempt 6 and mission type "6", where the start of the level above
    // had attempt 0 and an empty type.
    EXPECT_NE(Lines("analytics/publisher.jsonl")
                  .find("\"event\": \"level_complete\", \"level\": 1, \"attempt\": 6, "
                        "\"score\": null, \"level_collection_1\": \"\", "
                        "\"level_collection_2\": \"\", \"mission_type\": \"6\", "
                        "\"mission_name\": \"\", \"extra\": \"\", \"reward\": \"\"}"),
              std::string::npos);
}

// A number too large for a double used to abort every launch, the file left in place.
TEST_F(WhittleBinary, ACorruptSettingsFileIsKeptAsideAndTheGameGoesOn) {
    // The first text is well formed but its number overflows a double; the second lacks its
    // closing brace. Either way the stored level is lost and the game begins again at level 1.
    for (const char* text : {"{\"Level\": 1e400}", "{\"Level\": 3"}) {
        WriteText(data() / "settings.json", text);
        ASSERT_EQ(Run("--headless --frames 2 --data-dir " + data().string()), 0) << err();
        EXPECT_EQ(Lines("settings.json"), "{\n  \"Level\": 1\n}\n");
        EXPECT_NE(err().find("corrupt"), std::string::npos);
    }
    // Checked after both rounds, because the second corrupt file must get a name of its own and
    // leave the first one as it was.
    EXPECT_EQ(Lines("settings.json.corrupt"), "{\"Level\": 1e400}");
    EXPECT_EQ(Lines("settings.json.corrupt.2"), "{\"Level\": 3");
}

// This file is valid JSON with one value of the wrong kind, so unlike a corrupt file it keeps its
// level: 7 is read and the launch moves on to 8. The error text must name the key that was at
// fault.
TEST_F(WhittleBinary, OneBadValueInTheSettingsKeepsTheProgress) {
    WriteText(data() / "settings.json", R"({"Level": 7, "Other": "x"})");
    ASSERT_EQ(Run("--headless --frames 2 --data-dir " + data().string()), 0) << err();
    EXPECT_EQ(Lines("settings.json"), "{\n  \"Level\": 8\n}\n");
    EXPECT_NE(err().find("\"Other\""), std::string::npos) << err();
}

}  // namespace
}  // namespace whittle::test

namespace whittle::test {
namespace {

// The player plays every station of level 1 and presses next day: every level part transition is
// reported and the next level begins.
TEST_F(WhittleBinary, APlayedLevelGoesThroughItsPartsToTheNextLevel) {
    std::string input = std::string(WHITTLE_TEST_FIXTURES) + "/play_level1.json";
    // Taking the length from the script keeps the test right when the fixture is recorded anew
    // with other times.
    std::string seconds = std::to_string(LastEventTime(input) + 0.5);  // the next level has begun by then
    ASSERT_EQ(Run("--headless --seconds " + seconds + " --input " + input + " --data-dir " + data().string()), 0)
        << err();
    EXPECT_EQ(Lines("settings.json"), "{\n  \"Level\": 2\n}\n");
    // The expected road is shared with the double tap test and the test that opens the level scene
    // alone, so a change to the level's parts shows in all three.
    EXPECT_EQ(ProgressionRoadOf(Lines("analytics/progression.jsonl")), PlayedLevelOneRoad());
}

// The next-day button tapped twice within 50 ms counts one level.
// Levels 2 and 3 show the other variants of level 1, whose stations stand where the first one's do, so
// the script that plays level 1 plays them through to the next level too.
TEST_F(WhittleBinary, EveryVariantPlaysThroughWithTheSameScript) {
    std::string input = std::string(WHITTLE_TEST_FIXTURES) + "/play_level1.json";
    std::string seconds = std::to_string(LastEventTime(input) + 0.5);
    // A launch begins the level after the stored one. With 1 stored it plays level 2 and ends with
    // 3 in the settings; with 2 stored it plays level 3 and ends with 4.
    for (int stored : {1, 2}) {
        // Clears the settings and logs of the round before, so that the road read below belongs to
        // this round alone.
        fs::remove_all(data());
        WriteText(data() / "settings.json", "{\"Level\": " + std::to_string(stored) + "}");
        ASSERT_EQ(Run("--headless --seconds " + seconds + " --input " + input + " --data-dir " + data().string()), 0)
            << err();
        std::string level = std::to_string(stored + 1), next = std::to_string(stored + 2);
        EXPECT_EQ(Lines("settings.json"), "{\n  \"Level\": " + next + "\n}\n");
        std::string road = ProgressionRoadOf(Lines("analytics/progression.jsonl"));
        std::string end = "Start Level " + level + " Part 7; Complete Level " + level + " Part 6; Complete Level " +
                          level + "; Start Level " + next + "; ";
        // Only the tail is compared, since the road opens with the closing of the stored level.
        // The min covers a road shorter than the expected end: the subtraction then gives 0 and
        // the whole road is compared, where an unsigned wraparound would make substr throw.
        EXPECT_EQ(road.substr(road.size() - std::min(road.size(), end.size())), end) << road;
    }
}

TEST_F(WhittleBinary, ADoubleTapOnTheNextDayButtonCountsOneLevel) {
    std::ifstream in(std::string(WHITTLE_TEST_FIXTURES) + "/play_level1.json");
    auto script = nlohmann::json::parse(in);
    // The script's last two events are the press and release of the next-day button, so this is
    // the press. It is a copy, which stays valid while the array below loses and gains elements.
    nlohmann::json tap = script[script.size() - 2];
    double t = tap["t"].get<double>();
    auto point = tap["down"];
    // The original release goes, and a quicker one takes its place. The events are then down at t,
    // up at t + 0.017, down at t + 0.034 and up at t + 0.05, about one 1/60 s frame apart.
    script.erase(script.size() - 1);
    script.push_back({{"t", t + 0.017}, {"up", point}});
    script.push_back({{"t", t + 0.034}, {"down", point}});
    script.push_back({{"t", t + 0.05}, {"up", point}});
    WriteText(dir.path() / "double_tap.json", script.dump());
    const std::string seconds = std::to_string(t + 1);
    ASSERT_EQ(Run("--headless --verbose --seconds " + seconds + " --input " +
                  (dir.path() / "double_tap.json").string() + " --data-dir " + data().string()),
              0)
        << err();
    // Had both taps counted, the stored level would be 3.
    EXPECT_EQ(Lines("settings.json"), "{\n  \"Level\": 2\n}\n");
    EXPECT_EQ(ProgressionRoadOf(Lines("analytics/progression.jsonl")), PlayedLevelOneRoad());
    // This line shows that the second tap reached the Manager and was turned away there. Without
    // it the test would also pass if the tap had missed the button. The run is given --verbose for
    // the sake of this debug line.
    EXPECT_NE(err().find("[debug] Manager: the level part is already ending; the second request is ignored"),
              std::string::npos)
        << err();
}

// A level designer opens the level alone: the launch scene's services come with it.
TEST_F(WhittleBinary, ALevelSceneOpenedAlonePlaysWithTheLaunchScenesServices) {
    std::string input = std::string(WHITTLE_TEST_FIXTURES) + "/play_level1.json";
    std::string seconds = std::to_string(LastEventTime(input) + 0.5);
    ASSERT_EQ(Run("--headless --scene scenes/level1.json --seconds " + seconds + " --input " + input + " --data-dir " +
                  data().string()),
              0)
        << err();
    EXPECT_EQ(Lines("settings.json"), "{\n  \"Level\": 2\n}\n");
    // The same road as from a normal launch, so opening the scene directly neither drops nor
    // repeats a report.
    EXPECT_EQ(ProgressionRoadOf(Lines("analytics/progression.jsonl")), PlayedLevelOneRoad());
}

// The finishing station's practice: carve, paint, carve again, paint past the coverage, press done.
TEST_F(WhittleBinary, TheFinishingPracticeScriptEndsItsLevelPartWithTheDoneButton) {
    std::string input = std::string(WHITTLE_TEST_FIXTURES) + "/practice_finishing.json";
    std::string seconds = std::to_string(LastEventTime(input) + 0.5);
    ASSERT_EQ(Run("--headless --scene scenes/practice/finishing.json --seconds " + seconds + " --input " + input +
                  " --data-dir " + data().string()),
              0)
        << err();
    // The closing report names Part 6 straight after the start of Part 1. It does the same after
    // Part 7 in the variants test, so the number does not follow the part last begun.
    EXPECT_EQ(
        ProgressionRoadOf(Lines("analytics/progression.jsonl")),
        "Start Level 1; Complete Level 1 Part 0; Start Level 1 Part 1; Complete Level 1 Part 6; Complete Level 1; "
        "Start Level 2; ");
}

// The lathe's practice scene played by its input script: two brushes, a cut, the parting and done.
TEST_F(WhittleBinary, TheLathePracticeScriptEndsTheLathePart) {
    std::string input = std::string(WHITTLE_TEST_FIXTURES) + "/practice_lathe.json";
    const std::string seconds = std::to_string(LastEventTime(input) + 1);
    ASSERT_EQ(Run("--headless --scene scenes/practice/lathe.json --seconds " + seconds + " --input " + input +
                  " --data-dir " + data().string()),
              0)
        << err();
    // Only the end of the lathe's own part is looked for; what follows it is left open here.
    EXPECT_NE(Lines("analytics/progression.jsonl").find("\"Complete\", \"text\": \"Level 1 Part 0\""),
              std::string::npos)
        << Lines("analytics/progression.jsonl");
}

TEST_F(WhittleBinary, ASceneOpenedAloneThatCannotRunIsRefusedWithOneLine) {
    // These assets hold a launch scene without a DataManager, which the level scene's sequencer
    // needs.
    std::string assets = std::string(WHITTLE_TEST_FIXTURES) + "/bare_launch";
    EXPECT_EQ(
        Run("--headless --frames 2 --assets " + assets + " --scene scenes/level.json --data-dir " + data().string()),
        2);
    // The text is compared whole, so a second line or a changed word fails the test.
    EXPECT_EQ(err(),
              "whittle: --scene scenes/level.json: its level sequencer needs the DataManager of the launch "
              "scene scenes/launch.json, which has none\n");
    // A refused scene must not store a level, or the next launch would start one further on.
    EXPECT_FALSE(fs::exists(data() / "settings.json"));
}

}  // namespace
}  // namespace whittle::test

namespace whittle::test {
namespace {

// The guided-slicing practice scene, opened alone and played: its part ends, then the farewell's.
TEST_F(WhittleBinary, TheSlicingPracticeScenePlaysThroughToTheNextLevel) {
    std::string input = std::string(WHITTLE_TEST_FIXTURES) + "/practice_slicing.json";
    std::string seconds = std::to_string(LastEventTime(input) + 0.5);
    ASSERT_EQ(Run("--headless --scene scenes/practice/slicing.json --seconds " + seconds + " --input " + input +
                  " --data-dir " + data().string()),
              0)
        << err();
    // The same road as the finishing practice: Part 0 is the station, and Part 1 is the farewell
    // that leads to the next level.
    EXPECT_EQ(ProgressionRoadOf(Lines("analytics/progression.jsonl")),
              "Start Level 1; Complete Level 1 Part 0; Start Level 1 Part 1; Complete Level 1 Part 6; "
              "Complete Level 1; Start Level 2; ");
}

}  // namespace
}  // namespace whittle::test
