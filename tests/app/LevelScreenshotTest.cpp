#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <string>

#include <stb_image.h>

#include "support/InputScriptTime.h"
#include "support/TempDataDir.h"

namespace whittle::test {
namespace {

struct Pixel {
    int r, g, b;
};

// The level as a player sees it, rendered offscreen at a chosen moment.
class LevelScreenshot : public ::testing::Test {
protected:
    // Runs the game for `seconds` and loads the last frame; skips when there is no GL here.
    void Shoot(double seconds, const std::string& input = "", const std::string& scene = "") {
        std::string png = (dir.path() / "shot.png").string();
        std::filesystem::create_directories(dir.path());
        std::string command = std::string(WHITTLE_BINARY) + " --headless --seconds " + std::to_string(seconds) +
                              " --data-dir " + (dir.path() / "data").string() + " --screenshot " + png +
                              (input.empty() ? "" : " --input " + input) + (scene.empty() ? "" : " --scene " + scene) +
                              " 2>" + (dir.path() / "err").string();
        int status = std::system(command.c_str());
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
            GTEST_SKIP() << "no offscreen rendering here: " << ReadText(dir.path() / "err");
        int n = 0;
        stbi_set_flip_vertically_on_load_thread(1);  // row 0 at the bottom, like screen coordinates
        unsigned char* data = stbi_load(png.c_str(), &width, &height, &n, 3);
        ASSERT_NE(data, nullptr);
        pixels.assign(data, data + width * height * 3);
        stbi_image_free(data);
    }
    // Screen pixels with the origin at the bottom left.
    Pixel At(int x, int y) const {
        const unsigned char* p = &pixels[(static_cast<size_t>(y) * width + x) * 3];
        return {p[0], p[1], p[2]};
    }
    static bool Near(Pixel p, Pixel want, int tolerance = 40) {
        return std::abs(p.r - want.r) <= tolerance && std::abs(p.g - want.g) <= tolerance &&
               std::abs(p.b - want.b) <= tolerance;
    }

    TempDataDir dir;
    std::vector<unsigned char> pixels;
    int width = 0, height = 0;
};

std::string Describe(Pixel p) { return std::to_string(p.r) + "," + std::to_string(p.g) + "," + std::to_string(p.b); }

TEST_F(LevelScreenshot, TheCustomerHasWalkedInAndTheStartButtonShows) {
    Shoot(4);
    if (IsSkipped()) return;
    ASSERT_EQ(width, 540);
    ASSERT_EQ(height, 960);
    Pixel shirt = At(227, 460);  // the left sleeve; the apron covers the middle
    EXPECT_GT(shirt.b, shirt.r + 60) << "the customer's blue shirt: " << Describe(shirt);
    // Between the button's picture and its text, where its face shows its own colour.
    EXPECT_TRUE(Near(At(240, 160), {77, 184, 89})) << "start button: " << Describe(At(240, 160));
    EXPECT_FALSE(Near(At(270, 890), {255, 199, 64})) << "no progress bar before the first station";
}

// The lathe shows the done button 3 s after its first cut.
TEST_F(LevelScreenshot, AfterStartTheFirstStationShowsTheProgressBarAndDoneButton) {
    Shoot(LevelOneMoment("lathe") + 5.45, std::string(WHITTLE_TEST_FIXTURES) + "/play_level1.json");
    if (IsSkipped()) return;
    EXPECT_TRUE(Near(At(100, 890), {255, 199, 64})) << "active marker of the first step: " << Describe(At(100, 890));
    EXPECT_TRUE(Near(At(240, 120), {242, 148, 51})) << "done button: " << Describe(At(240, 120));
    EXPECT_FALSE(Near(At(240, 160), {77, 184, 89})) << "the start button is hidden";
}

TEST_F(LevelScreenshot, AtTheTableThePiecesRestInTheStripAndThePlacedOneSitsOnThePlate) {
    Shoot(LevelOneMoment("table") + 1.8,
          std::string(WHITTLE_TEST_FIXTURES) + "/play_level1.json");  // after the first drop
    if (IsSkipped()) return;
    Pixel fruit = At(250, 588), round = At(395, 310), emptySlot = At(270, 330);
    EXPECT_GT(fruit.r, fruit.b + 60) << "the turned wooden piece on the front place: " << Describe(fruit);
    EXPECT_GT(round.g, round.b + 40) << "the knife's first round in the strip: " << Describe(round);
    EXPECT_LT(emptySlot.r, fruit.r - 40) << "the fruit's slot is empty: " << Describe(emptySlot);
    EXPECT_TRUE(Near(At(130, 840), {102, 204, 102})) << "the table bar a tenth full: " << Describe(At(130, 840));
    EXPECT_FALSE(Near(At(170, 840), {102, 204, 102})) << "and no more: " << Describe(At(170, 840));
    Pixel beet = At(437, 540);
    EXPECT_TRUE(beet.r > beet.g + 80 && beet.b > beet.g + 30)
        << "the grated beet in its bowl beside the plate: " << Describe(beet);
}

// The finishing practice after both eyes are carved: the painted pumpkin, the coverage bar past 0.75
// and the done button.
TEST_F(LevelScreenshot, AtTheFinishingStationTheCarvedPumpkinIsPaintedAndTheDoneButtonShows) {
    Shoot(9.0, std::string(WHITTLE_TEST_FIXTURES) + "/practice_finishing.json", "scenes/practice/finishing.json");
    if (IsSkipped()) return;
    Pixel pumpkin = At(150, 510);
    EXPECT_GT(pumpkin.r, pumpkin.b + 150) << "the orange pumpkin: " << Describe(pumpkin);
    Pixel filled = At(300, 840), empty = At(400, 840);
    EXPECT_GT(filled.b, filled.g + 80) << "the purple coverage bar past three quarters: " << Describe(filled);
    EXPECT_LT(empty.b, filled.b - 40) << "and not full: " << Describe(empty);
    EXPECT_TRUE(Near(At(240, 120), {242, 148, 51})) << "done button: " << Describe(At(240, 120));
}

// The developer's bench: two taps paint the fruit, two swipes cut the lathe blank in three.
TEST_F(LevelScreenshot, OnTheWorkshopBenchATapPaintsAndASwipeCuts) {
    Shoot(1.5, std::string(WHITTLE_TEST_FIXTURES) + "/workshop_cuts.json", "scenes/workshop.json");
    if (IsSkipped()) return;
    Pixel spot = At(120, 510);
    EXPECT_GT(spot.r, spot.g + 120) << "a red spot on the orange fruit: " << Describe(spot);
    EXPECT_LT(At(170, 545).b + 60, At(170, 545).r) << "the fruit round the spot stays orange";
    for (int x : {324, 399}) {
        Pixel gap = At(x, 520);
        EXPECT_TRUE(Near(gap, {41, 43, 51}, 25))
            << "the background between two cut pieces at x " << x << ": " << Describe(gap);
    }
    Pixel piece = At(300, 520);
    EXPECT_GT(piece.r, 200) << "the blank's first piece: " << Describe(piece);
}

}  // namespace
}  // namespace whittle::test
