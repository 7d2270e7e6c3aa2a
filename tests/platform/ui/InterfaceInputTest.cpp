/*
 * Checks who gets a pointer press: a button of the interface or the game world. Pointer events are
 * queued and take effect in the next Step. The button's listener counts clicks, while a watcher
 * component counts what Input reports during Update, so both sides of the same press can be
 * compared. A press that a button takes stays hidden from the world until its release or cancel,
 * and the tests then tap again to show that the capture has ended.
 */
#include "platform/ui/InterfaceInput.h"

#include <gtest/gtest.h>

#include <ostream>

#include "platform/core/Input.h"
#include "platform/ui/Image.h"
#include "platform/ui/InterfaceTest.h"

namespace whittle::test {
namespace {

// What the world saw of the pointer, frame by frame, from inside Update.
struct PointerWatcher : Component {
    // Running totals over the whole test, so a later check includes the frames of earlier taps.
    int pressedFrames = 0, heldFrames = 0, releasedFrames = 0;
    void Update() override {
        pressedFrames += Input::pressed();
        heldFrames += Input::held();
        releasedFrames += Input::released();
    }
};

class InterfaceInputTest : public InterfaceTest {
protected:
    void SetUp() override {
        InterfaceTest::SetUp();
        canvas = &MakeCanvas();
        button = &Element(*canvas, {0, 0}, {100, 60}, "Button").Add<Button>();
        button->onClick.AddListener([this] { ++clicks; });
        watcher = &Make("Watcher").Add<PointerWatcher>();
    }

    Canvas* canvas = nullptr;
    Button* button = nullptr;
    PointerWatcher* watcher = nullptr;
    int clicks = 0;

    const vec2 kOn = kCentre;
    // The button is 100 wide and ends 50 pixels from the middle, so 200 pixels is well outside it.
    const vec2 kOff = kCentre + vec2(200, 0);
};

struct PressCase {
    const char* name;
    vec2 down, up;
    bool buttonUsable;  // active and interactable
    int clicks;
    bool worldSawThePress;
};

// Failing cases print by name in the test output.
void PrintTo(const PressCase& c, std::ostream* out) { *out << c.name; }

// The table of cases is built outside any fixture, so it can't use the fixture's kOn and kOff
// members.
const vec2 kOnButton = InterfaceTest::kCentre;
const vec2 kBesideButton = InterfaceTest::kCentre + vec2(200, 0);

// The base is already a test fixture, so only the parameter interface is added. TestWithParam
// would bring in a second Test base.
class ButtonPressTest : public InterfaceInputTest, public ::testing::WithParamInterface<PressCase> {};

TEST_P(ButtonPressTest, FiresOnlyForAPressAndReleaseOnIt) {
    const PressCase& c = GetParam();
    if (!c.buttonUsable) button->interactable = false;
    PointerDown(c.down);
    Step();
    // Halfway between the two points. When they differ this is 100 pixels from the middle, already
    // off the button, so the pointer crosses the edge before the release.
    Input::Queue({PointerAction::Move, (c.down + c.up) * 0.5f});
    Step();
    EXPECT_EQ(clicks, 0) << "nothing fires before the release";
    PointerUp(c.up);
    // The second frame would show a click or a release that is reported twice.
    Step(2);

    EXPECT_EQ(clicks, c.clicks);
    EXPECT_EQ(watcher->pressedFrames, c.worldSawThePress ? 1 : 0);
    // Held counts the press frame and the move frame, but not the frame of the release.
    EXPECT_EQ(watcher->heldFrames, c.worldSawThePress ? 2 : 0);
    EXPECT_EQ(watcher->releasedFrames, c.worldSawThePress ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(Presses, ButtonPressTest,
                         ::testing::Values(PressCase{"PressAndReleaseOnIt", kOnButton, kOnButton, true, 1, false},
                                           PressCase{"ReleaseOutside", kOnButton, kBesideButton, true, 0, false},
                                           PressCase{"PressOutsideReleaseOnIt", kBesideButton, kOnButton, true, 0,
                                                     true},
                                           PressCase{"NotInteractable", kOnButton, kOnButton, false, 0, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(InterfaceInputTest, AnInactiveButtonLetsThePressThroughAndTheNextPressIsFreeAgain) {
    button->object().SetActive(false);
    Tap(kOn);
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(watcher->pressedFrames, 1);

    button->object().SetActive(true);
    Tap(kOn);
    EXPECT_EQ(clicks, 1);
    // Still 1 from the first tap: the active button kept this press from the world.
    EXPECT_EQ(watcher->pressedFrames, 1);
    Tap(kOff);
    EXPECT_EQ(watcher->pressedFrames, 2);  // the capture ended with its release
}

TEST_F(InterfaceInputTest, AButtonSwitchedOffBeforeTheReleaseDoesNotFire) {
    PointerDown(kOn);
    Step();
    // Switched off between press and release, so the button's state at the release decides about
    // the click.
    button->object().SetActive(false);
    PointerUp(kOn);
    Step();
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(watcher->releasedFrames, 0);  // the press stayed the interface's to the end
}

TEST_F(InterfaceInputTest, ACancelledPressFiresNothingAndTheNextPressIsFreeAgain) {
    PointerDown(kOn);
    Step();
    PointerCancel();
    Step();
    PointerUp(kOn);  // the lift the system still sends after its cancel
    Step(2);
    EXPECT_EQ(clicks, 0);
    // The sum covers both the press and the late lift, neither of which may reach the world.
    EXPECT_EQ(watcher->pressedFrames + watcher->releasedFrames, 0) << "the press stayed the interface's";
    Tap(kOn);
    EXPECT_EQ(clicks, 1);
    Tap(kOff);
    EXPECT_EQ(watcher->pressedFrames, 1);
}

TEST_F(InterfaceInputTest, TheTopmostTargetTakesThePress) {
    Canvas& front = MakeCanvas(1);
    Button& upper = Element(front, {0, 0}, {100, 60}, "Upper").Add<Button>();
    int upperClicks = 0;
    upper.onClick.AddListener([&] { ++upperClicks; });
    Tap(kOn);
    EXPECT_EQ(upperClicks, 1);
    EXPECT_EQ(clicks, 0);

    // A panel drawn over both: the press goes through to the world, not to a button beneath.
    Element(front, {0, 0}, {540, 960}, "Panel").Add<Image>();
    Tap(kOn);
    EXPECT_EQ(upperClicks + clicks, 1);
    EXPECT_EQ(watcher->pressedFrames, 1);
}

TEST_F(InterfaceInputTest, AnImageOnAButtonPressesTheButton) {
    // The icon lies on top at this point but is a child of the button, so the press goes to its
    // parent. The full-screen panel above has no such parent.
    Element(button->object(), {0, 0}, {40, 40}, "Icon").Add<Image>();
    Tap(kOn);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(watcher->pressedFrames, 0);
}

}  // namespace
}  // namespace whittle::test
