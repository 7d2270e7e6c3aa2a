/*
 * Runs the built binary headless as a child process and judges it by its exit code, its stderr and
 * the files it leaves behind. The AutoplayedLevel tests share one full run of level 1, made before
 * the first of them, and look at its logs, settings and pictures; two of them add a further run to
 * compare with it. The WhittleBinary tests each make their own short run, for level counting and
 * for the cases where autoplay must stop or refuse.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <stb_image.h>

#include "support/WhittleBinary.h"

namespace whittle::test {
namespace {

// The stations of level 1, in the order of its level parts.
const std::vector<std::string> kLevelOneStations = {"arrival", "lathe", "knife",     "slicing",
                                                    "grater",  "table", "finishing", "farewell"};

// Drops stdout and sends stderr to `err`. The shell splits `args` at spaces, so one string can
// carry many options. std::system returns a wait status and not the exit code, hence the
// unpacking; a run ended by a signal gives -1, which no test takes for success.
int RunWhittle(const std::string& args, const fs::path& err) {
    int status = std::system((std::string(WHITTLE_BINARY) + " " + args + " >/dev/null 2>" + err.string()).c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// One headless autoplay of level 1 with its shots, shared by the tests that look at what it wrote.
class AutoplayedLevel : public ::testing::Test {
protected:
    // The exit code is only stored here. SetUp checks it before each test, so a failed run shows
    // up as the binary's own stderr instead of as a string of missing files.
    static void SetUpTestSuite() {
        dir_ = std::make_unique<TempDataDir>();
        // The shell opens err.txt in this folder before the binary starts, so the folder has to
        // exist first.
        fs::create_directories(dir_->path());
        exitCode_ = RunWhittle("--headless --autoplay --levels 1 --data-dir " + data(1).string() + " --shots " +
                                   shots().string() + " --memory-log " + memoryLog().string(),
                               dir_->path() / "err.txt");
    }
    static void TearDownTestSuite() { dir_.reset(); }
    void SetUp() override { ASSERT_EQ(exitCode_, 0) << ReadText(dir_->path() / "err.txt"); }

    // Run 1 is the shared one, 2 the replay and 3 the verbose run. Separate folders keep the
    // settings and logs of one run out of the next.
    static fs::path data(int run) { return dir_->path() / ("data" + std::to_string(run)); }
    static fs::path shots() { return dir_->path() / "shots"; }
    static fs::path memoryLog() { return dir_->path() / "memory.log"; }

    // Static because GoogleTest makes a new fixture object for each test, while the run's folder
    // and exit code must last for the whole suite.
    static std::unique_ptr<TempDataDir> dir_;
    static int exitCode_;
};
std::unique_ptr<TempDataDir> AutoplayedLevel::dir_;
int AutoplayedLevel::exitCode_ = -1;

TEST_F(AutoplayedLevel, WritesTheWholeRoadAndTheSettingsCountTheLevel) {
    EXPECT_EQ(ProgressionRoadOf(ReadText(data(1) / "analytics/progression.jsonl")), PlayedLevelOneRoad());
    EXPECT_EQ(ReadText(data(1) / "settings.json"), "{\n  \"Level\": 2\n}\n");
    std::string publisher = ReadText(data(1) / "analytics/publisher.jsonl");
    // The publisher log carries the part number as "attempt". The loop covers parts 1 to 7, and
    // `find` asks only that each line is there, not in which order.
    for (size_t part = 1; part < kLevelOneStations.size(); ++part)
        EXPECT_NE(publisher.find("\"level_start\", \"level\": 1, \"attempt\": " + std::to_string(part)),
                  std::string::npos)
            << "part " << part;
    EXPECT_NE(publisher.find("\"level_complete\", \"level\": 1, \"attempt\": 6"), std::string::npos) << publisher;
    EXPECT_NE(publisher.find("\"level_start\", \"level\": 2, \"attempt\": 0"), std::string::npos) << publisher;
}

TEST_F(AutoplayedLevel, TheMemoryLogHasOneLinePerCompletedLevel) {
    std::istringstream log(ReadText(memoryLog()));
    int level = 0;
    long kib = 0;
    ASSERT_TRUE(log >> level >> kib) << ReadText(memoryLog());
    EXPECT_EQ(level, 1);
    EXPECT_GT(kib, 1000);
    // This read must fail at the end of the text; a second line would begin with a level number
    // and let it succeed.
    EXPECT_FALSE(log >> level) << "one level, one line";
}

TEST_F(AutoplayedLevel, PlayedTwiceItWritesTheSameRoadToTheFrame) {
    // The replay leaves out --levels, --shots and --memory-log, so equal logs also show that one
    // level is the default and that taking shots changes nothing in them.
    ASSERT_EQ(RunWhittle("--headless --autoplay --data-dir " + data(2).string(), dir_->path() / "err2.txt"), 0)
        << ReadText(dir_->path() / "err2.txt");
    for (const char* file : {"analytics/progression.jsonl", "analytics/publisher.jsonl"})
        EXPECT_EQ(ReadText(data(2) / file), ReadText(data(1) / file)) << file;
}

// The game's own chatter ("work", "Works", the brush number) and the lathe's neighbour warning stay
// off stderr in a normal run; --verbose shows the debug lines.
TEST_F(AutoplayedLevel, ANormalLevelWritesNothingToStderr) {
    EXPECT_EQ(ReadText(dir_->path() / "err.txt"), "");
    // The shared run was not verbose, so the debug lines need a run of their own.
    ASSERT_EQ(RunWhittle("--headless --autoplay --verbose --seconds 40 --data-dir " + data(3).string(),
                         dir_->path() / "err3.txt"),
              0);
    const std::string verbose = ReadText(dir_->path() / "err3.txt");
    EXPECT_NE(verbose.find("[debug] Advertising SDK initialized"), std::string::npos) << verbose;
    EXPECT_NE(verbose.find("[debug] work\n"), std::string::npos) << verbose;
    EXPECT_EQ(verbose.find("[warning]"), std::string::npos) << verbose;
}

TEST_F(AutoplayedLevel, EveryLevelPartIsShotTwoSecondsInAndJustBeforeItsEnd) {
    std::set<std::string> expected, written;
    for (size_t part = 0; part < kLevelOneStations.size(); ++part)
        for (const char* moment : {"start", "end"})
            expected.insert("level1-part" + std::to_string(part) + "-" + kLevelOneStations[part] + "-" + moment +
                            ".png");
    // Comparing whole sets catches a missing shot and a surplus one alike: 8 stations with 2
    // moments each make exactly 16 names, such as level1-part0-arrival-start.png.
    for (const auto& entry : fs::directory_iterator(shots())) written.insert(entry.path().filename().string());
    EXPECT_EQ(written, expected);
}

struct Rgb {
    int r, g, b;
};

// A shot as pixels, origin at the bottom left like screen points.
class Shot {
public:
    // A file that can't be read leaves `pixels_` empty, which is what loaded() reports. The final
    // 3 asks stb_image for RGB whatever the file holds; `n` receives the file's own channel count
    // and is not used.
    explicit Shot(const fs::path& file) {
        int n = 0;
        // Makes the first row in memory the bottom one, which At relies on. The setting holds for
        // the calling thread.
        stbi_set_flip_vertically_on_load_thread(1);
        unsigned char* data = stbi_load(file.string().c_str(), &width_, &height_, &n, 3);
        if (data) pixels_.assign(data, data + width_ * height_ * 3);
        stbi_image_free(data);
    }
    bool loaded() const { return !pixels_.empty(); }
    // x and y must lie inside the picture; nothing here checks them. In a picture 540 wide, (270,
    // 480) starts at byte (480 * 540 + 270) * 3 = 778410.
    Rgb At(int x, int y) const {
        const unsigned char* p = &pixels_[(static_cast<size_t>(y) * width_ + x) * 3];
        return {p[0], p[1], p[2]};
    }
    // Colours in steps of 32 per channel: a blank or flat picture has a handful.
    size_t Colours() const {
        // Each channel keeps its top 3 bits, packed into one 9-bit number, so at most 512 values
        // exist: (255, 128, 40) becomes 7, 4 and 1, that is 448 + 32 + 1 = 481.
        std::set<int> seen;
        for (size_t i = 0; i + 2 < pixels_.size(); i += 3)
            seen.insert((pixels_[i] >> 5) << 6 | (pixels_[i + 1] >> 5) << 3 | pixels_[i + 2] >> 5);
        return seen.size();
    }
    // Whether any pixel of the box around (x, y) passes `looks`.
    template <class F>
    bool AnyNear(int x, int y, int half, F looks) const {
        // The box is cut at the picture's edges so that At never reads outside. Around (227, 460)
        // with `half` 30 it spans x 197 to 257 and y 430 to 490.
        for (int py = std::max(0, y - half); py <= std::min(height_ - 1, y + half); ++py)
            for (int px = std::max(0, x - half); px <= std::min(width_ - 1, x + half); ++px)
                if (looks(At(px, py))) return true;
        return false;
    }

private:
    int width_ = 0, height_ = 0;
    std::vector<unsigned char> pixels_;
};

// Rough hue tests that mostly compare channels with one another, so shading matters little: (150,
// 100, 60) is Wood, as 150 > 100 > 60 and 150 - 60 = 90. They may overlap, (210, 120, 50) being
// both Wood and Orange, which does no harm while each shot is asked for one colour.
bool Blue(Rgb p) { return p.b > p.r + 60; }
bool Wood(Rgb p) { return p.r > p.g && p.g > p.b && p.r - p.b > 70; }
bool Green(Rgb p) { return p.g > p.r + 40 && p.g > p.b + 40; }
bool Orange(Rgb p) { return p.r > 200 && p.g > 90 && p.g < 190 && p.b < 80; }
bool Beet(Rgb p) { return p.r > p.g + 60 && p.b > p.g + 20; }
bool White(Rgb p) { return p.r > 225 && p.g > 225 && p.b > 225; }

// Each station's main object where the shot shows it: the customer, the blank, the cucumber, the
// carrot, the beet, the plate, the pumpkin.
TEST_F(AutoplayedLevel, ShotsAreNotBlankAndShowTheStationsMainObject) {
    struct Case {
        std::string shot;
        int x, y;
        bool (*looks)(Rgb);
        std::string what;
    };
    for (const Case& c : std::vector<Case>{
             {"level1-part0-arrival-end", 227, 460, Blue, "the customer's shirt"},
             {"level1-part1-lathe-start", 270, 480, Wood, "the blank on the lathe"},
             {"level1-part2-knife-start", 400, 570, Green, "the cucumber"},
             {"level1-part3-slicing-end", 180, 640, Orange, "the carrot"},
             {"level1-part4-grater-start", 270, 480, Beet, "the beet on the grater"},
             {"level1-part5-table-end", 270, 560, White, "the plate"},
             {"level1-part6-finishing-end", 150, 480, Orange, "the pumpkin"},
             {"level1-part7-farewell-start", 227, 480, Blue, "the customer's shirt"},
         }) {
        Shot shot(shots() / (c.shot + ".png"));
        // A shot that did not load ends the test here, while the two checks below let the
        // remaining shots be looked at.
        ASSERT_TRUE(shot.loaded()) << c.shot;
        EXPECT_GT(shot.Colours(), 20u) << c.shot << " looks blank";
        EXPECT_TRUE(shot.AnyNear(c.x, c.y, 30, c.looks)) << c.shot << ": " << c.what << " is not there";
    }
}

// Short runs on a practice scene: the lathe and the farewell.
const char* kPractice = " --scene scenes/practice/lathe.json";

TEST_F(WhittleBinary, AutoplayStopsAfterTheLevelsAskedFor) {
    ASSERT_EQ(Run(std::string("--headless --autoplay --levels 2") + kPractice + " --data-dir " + data().string()), 0)
        << err();
    EXPECT_EQ(Lines("settings.json"), "{\n  \"Level\": 3\n}\n");
    std::string road = ProgressionRoadOf(Lines("analytics/progression.jsonl"));
    EXPECT_EQ(road.substr(road.size() - std::string("Complete Level 2; Start Level 3; ").size()),
              "Complete Level 2; Start Level 3; ")
        << road;
}

TEST_F(WhittleBinary, LevelNPlaysThatLevelAndLeavesThePlayersCountAsItWas) {
    fs::create_directories(data());
    // 12 is far from the levels played, 3 and 4, so a count that was overwritten or raised by one
    // would show.
    WriteText(data() / "settings.json", "{\n  \"Level\": 12\n}\n");
    ASSERT_EQ(Run(std::string("--headless --autoplay --level 3") + kPractice + " --data-dir " + data().string()), 0)
        << err();
    EXPECT_EQ(Lines("settings.json"), "{\n  \"Level\": 12\n}\n");
    std::string road = ProgressionRoadOf(Lines("analytics/progression.jsonl"));
    EXPECT_NE(road.find("Start Level 3; Complete Level 3 Part 0; "), std::string::npos) << road;
    EXPECT_NE(road.find("Complete Level 3; Start Level 4; "), std::string::npos) << road;
}

// The small level of the flow fixture has no autoplay scripts, so its first part never ends.
TEST_F(WhittleBinary, AutoplayNamesTheLevelPartThatDidNotEndAndExitsWithOne) {
    std::string assets = std::string(WHITTLE_TEST_FIXTURES) + "/flow";
    EXPECT_EQ(Run("--headless --autoplay --assets " + assets + " --data-dir " + data().string()), 1);
    const std::string said = err();
    // Cuts out the last line. The search starts at size - 2 to skip the closing newline; if there
    // is no earlier one, npos + 1 wraps to 0 and the whole text is taken.
    EXPECT_EQ(said.substr(said.rfind('\n', said.size() - 2) + 1),
              "whittle: autoplay: level 1, part 0 (\"Part 0\", which has no AutoplayScript) has not ended "
              "within 30.0 s of game time\n");
}

TEST_F(WhittleBinary, AutoplayRefusesASceneWithoutALevelSequencer) {
    EXPECT_EQ(Run("--headless --autoplay --scene scenes/workshop.json --data-dir " + data().string()), 2);
    EXPECT_EQ(err(), "whittle: --autoplay: the scene scenes/workshop.json has no level sequencer (Manager) to play\n");
    // Exit code 2 means refused before play, unlike the 1 of a part that did not end, so no
    // settings may have been written.
    EXPECT_FALSE(fs::exists(data() / "settings.json"));
}

TEST_F(WhittleBinary, ShotsGoOnlyIntoARealFolder) {
    fs::create_directories(dir.path() / "real");
    fs::create_symlink(dir.path() / "real", dir.path() / "link");
    EXPECT_EQ(Run("--headless --autoplay --shots " + (dir.path() / "link").string() + " --data-dir " + data().string()),
              2);
    EXPECT_NE(err().find("link is a symlink; give the folder itself"), std::string::npos) << err();
    EXPECT_TRUE(fs::is_empty(dir.path() / "real"));
    // The refusal comes before the data folder is made, and nothing was written through the link
    // either.
    EXPECT_FALSE(fs::exists(data()));
}

}  // namespace
}  // namespace whittle::test
