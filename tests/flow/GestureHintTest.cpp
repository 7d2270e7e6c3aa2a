/*
 * Checks a hand that appears on the canvas to show a gesture once the player has been idle for two
 * seconds, and a button that pulses in size while it is shown. The fixture sets up a camera, a
 * watched piece and the hand; tests then step time and cause progress by moving the piece, filling
 * a bar or pressing the pointer. Progress or a press hides the hand and starts the idle time over.
 * Expectations stay a few frames clear of the two-second mark on either side.
 */
#include "flow/GestureHint.h"

#include "flow/Pulse.h"
#include "platform/render/Camera.h"
#include "platform/ui/CanvasLayout.h"
#include "platform/ui/Image.h"
#include "platform/ui/InterfaceTest.h"

namespace whittle::test {
namespace {

// A piece straight ahead of the camera, in the screen's middle, and a hand on the canvas that
// rubs 80 canvas pixels below it while the piece stays where it is.
class GestureHintTest : public InterfaceTest {
protected:
    void SetUp() override {
        InterfaceTest::SetUp();
        Object& eye = Make("Main Camera");
        eye.tag = "MainCamera";
        eye.Add<Camera>();
        piece = &Make("Piece");
        piece->transform().SetPosition(vec3(0, 0, 5));
        canvas = &MakeCanvas();
        handObject = &Element(*canvas, {0, 0}, {100, 100}, "Hand");
        handObject->Get<RectTransform>()->pivot = {0.5f, 1};  // the fingertip
        // Switched off while its components are added and filled in, so the hint first becomes
        // active with its path, its watched piece and its offsets in place.
        handObject->SetActive(false);
        hand = &handObject->Add<Image>();
        hint = &handObject->Add<GestureHint>();
        hint->from = {*piece};
        hint->fromOffset = {0, -20};
        hint->path = {{0, -80}};
        hint->strokes = 4;
        hint->watch = {*piece};
        handObject->SetActive(true);
    }
    vec2 Fingertip() const { return CanvasLayout::PivotOf(*handObject); }
    // Moves the piece by a hundredth of a unit, enough to count as progress while it stays near
    // the middle of the screen.
    void Nudge() { piece->transform().SetPosition(piece->transform().position() + vec3(0.01f, 0, 0)); }

    Object* piece = nullptr;
    Canvas* canvas = nullptr;
    Object* handObject = nullptr;
    Image* hand = nullptr;
    GestureHint* hint = nullptr;
};

TEST_F(GestureHintTest, ShowsAfterTwoIdleSecondsHidesAtProgressAndComesBackAfterTheNextIdleSpell) {
    StepSeconds(2 - 3 * kFrame);
    EXPECT_FALSE(hint->shown());
    EXPECT_FALSE(hand->enabled());
    StepSeconds(3 * kFrame);
    ASSERT_TRUE(hint->shown()) << "two seconds untouched";
    EXPECT_TRUE(hand->enabled());
    EXPECT_NEAR(Fingertip().x, kCentre.x, 0.5f);
    EXPECT_NEAR(Fingertip().y, kCentre.y - 20, 0.5f) << "it presses just below the piece, off it";
    StepSeconds(0.2 + 0.5);
    // The stroke starts 20 below the piece and its path leads 80 further down, which puts the
    // fingertip at -100.
    EXPECT_NEAR(Fingertip().y, kCentre.y - 100, 0.5f) << "one stroke down the path";

    Nudge();
    Step();
    EXPECT_FALSE(hint->shown()) << "the piece moved: progress";
    EXPECT_FALSE(hand->enabled());
    EXPECT_EQ(handObject->transform().localScale(), vec3(1)) << "hidden mid-press, it is back at its size";
    // The wait is counted from the nudge, not from when the hand was first shown, so two frames
    // short of two seconds it must still be hidden.
    StepSeconds(2 - 2 * kFrame);
    EXPECT_FALSE(hint->shown());
    StepSeconds(2 * kFrame);
    EXPECT_TRUE(hint->shown()) << "back after the next idle spell";
}

TEST_F(GestureHintTest, NeverShowsWhileProgressGoesOnOrThePointerIsHeld) {
    // Four seconds is twice the idle delay, so a hint that ignored the movement would have
    // appeared by now.
    for (int frame = 0; frame < FramesFor(4); ++frame) {
        Nudge();
        Step();
        ASSERT_FALSE(hint->shown()) << "frame " << frame;
    }
    PointerDown({10, 10});
    StepSeconds(3);
    EXPECT_FALSE(hint->shown()) << "a held pointer is not idle, even with no progress";
    PointerUp({10, 10});
    // The idle time runs from the release; the three seconds of holding count for nothing.
    StepSeconds(2 + kFrame);
    EXPECT_TRUE(hint->shown());
    PointerDown({10, 10});
    Step();
    EXPECT_FALSE(hint->shown()) << "a press hides it at once";
}

TEST_F(GestureHintTest, AFillingBarIsProgressToo) {
    Image& bar = Element(*canvas, {0, 300}, {200, 10}, "Bar").Add<Image>();
    hint->bars = {bar};
    for (int frame = 0; frame < FramesFor(3); ++frame) {
        // Grows by a thousandth per frame, so even a very small rise in the fill has to restart
        // the idle time.
        bar.fillAmount = float(frame) / 1000;
        Step();
    }
    EXPECT_FALSE(hint->shown());
    StepSeconds(2 + kFrame);
    EXPECT_TRUE(hint->shown());
}

TEST_F(GestureHintTest, WorksOnlyWhileItsStationIsOnAndKeepsClearOfAvoidedElements) {
    Object& station = Make("Station");
    station.SetActive(false);
    hint->when = {station};
    // Placed at -60, between the stroke's start at -20 and its end at -100, so the usual stroke
    // would run across it.
    Object& bubble = Element(*canvas, {0, -60}, {140, 140}, "Order bubble");
    hint->avoid = {bubble};
    StepSeconds(3);
    EXPECT_FALSE(hint->shown()) << "its station is off";
    station.SetActive(true);
    StepSeconds(2 - 2 * kFrame);
    // The three seconds spent with the station off must not be credited, or the hand would appear
    // as soon as it came on.
    EXPECT_FALSE(hint->shown()) << "the idle spell starts when the station comes on";
    StepSeconds(3 * kFrame);
    ASSERT_TRUE(hint->shown());
    const ScreenRect away = CanvasLayout::RectOf(bubble);
    for (int frame = 0; frame < FramesFor(3); ++frame) {
        Step();
        // Screen y grows upward, so the hand's top edge has to stay at or below the bubble's
        // bottom edge through the whole stroke, with a little slack for rounding.
        ASSERT_LE(CanvasLayout::RectOf(*handObject).max.y, away.min.y + 1e-3f) << "frame " << frame;
    }
}

TEST_F(GestureHintTest, ADoneButtonBreathesWhileShownAndRestsAtItsSizeWhenHidden) {
    Object& button = Element(*canvas, {0, -300}, {240, 90}, "Done button");
    button.SetActive(false);
    Pulse& pulse = button.Add<Pulse>();
    button.SetActive(true);
    // Both start beyond the range of the pulse, so the first frame replaces them and the results
    // come from measured sizes.
    float least = 2, most = 0;
    for (int frame = 0; frame < FramesFor(2 * pulse.period); ++frame) {
        Step();
        least = std::min(least, button.transform().localScale().x);
        most = std::max(most, button.transform().localScale().x);
    }
    EXPECT_NEAR(most, pulse.scale, 1e-3f) << "it swells to its top";
    EXPECT_NEAR(least, 1, 1e-3f) << "and back, twice";
    // A quarter period moves the pulse away from its resting size, so hiding the button now tests
    // that a swollen one is put back.
    StepSeconds(pulse.period / 4);
    EXPECT_GT(button.transform().localScale().x, 1.01f) << "still breathing";
    button.SetActive(false);
    Step();
    // Exactly 1, since a leftover scale would show as a wrong size the next time the button came
    // on.
    EXPECT_EQ(button.transform().localScale(), vec3(1));
}

}  // namespace
}  // namespace whittle::test
