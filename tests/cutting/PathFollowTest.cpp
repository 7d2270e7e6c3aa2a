/*
 * Checks a hint picture that travels along a path while the player is idle and disappears while
 * the pointer is held. The follower advances its path time by a fixed amount per frame, and each
 * held frame puts off the moment at which the hint is shown again. The tests count frames exactly,
 * because the order of placing, stepping and testing visibility inside one frame decides the
 * result.
 */
#include "cutting/PathFollow.h"

#include "platform/path/BezierPath.h"
#include "platform/ui/Image.h"
#include "support/ExpectNear.h"
#include "support/TestWorld.h"

namespace whittle::test {
namespace {

// A hint on a straight path from (0, 0, 0) to (0, -1, 0), moving a tenth of it per frame.
class IdleHint : public TestWorld {
protected:
    void SetUp() override {
        TestWorld::SetUp();
        Object& path = Make("path");
        path.Add<BezierPath>().points = {{0, 0, 0}, {0, -0.3f, 0}, {0, -0.7f, 0}, {0, -1, 0}};
        picture = &Make("picture").Add<Image>();
        hint = &Make("hint");
        // The object stays off until the path, the speed and the images are set, so the follower
        // first runs with complete settings.
        hint->SetActive(false);
        follow = &hint->Add<PathFollow>();
        follow->path = path.Get<BezierPath>();
        follow->speed = 0.1f;
        follow->end = EndOfPathInstruction::Stop;
        follow->duration = 0.5f;
        follow->images = {*picture};
        hint->SetActive(true);
    }
    float HintY() const { return hint->transform().position().y; }

    Object* hint = nullptr;
    PathFollow* follow = nullptr;
    Image* picture = nullptr;
};

TEST_F(IdleHint, ItAdvancesPerFrameAndPressesInItsFirstSecondAreNotCounted) {
    Step(3);
    EXPECT_NEAR(HintY(), -0.2f, 1e-4) << "placed at the time before this frame's step";
    EXPECT_NEAR(follow->time, 0.3f, 1e-6);
    PointerDown({10, 10});
    // Three frames have already passed, so this ends one frame short of the first second.
    Step(FramesFor(1) - 4);
    EXPECT_TRUE(picture->enabled()) << "held in the first second";
    EXPECT_TRUE(follow->active);
}

TEST_F(IdleHint, AHeldFrameHidesItFromTheNextFrameForDurationAfterTheLastHeldFrame) {
    StepSeconds(1 + kFrame);
    PointerDown({10, 10});
    Step();
    EXPECT_TRUE(picture->enabled()) << "the visibility test runs before the press is counted";
    Step();
    EXPECT_FALSE(picture->enabled());
    const float stopped = HintY(), stoppedTime = follow->time;
    Step(10);
    PointerUp({10, 10});
    Step();  // the release frame is not held
    EXPECT_EQ(HintY(), stopped) << "hidden, it stays where it stopped";
    EXPECT_EQ(follow->time, stoppedTime);
    // The release frame was the first one after the last held frame. This brings the total to
    // exactly half a second, at which the hint is still hidden; the next frame shows it.
    Step(FramesFor(0.5) - 1);
    EXPECT_FALSE(picture->enabled());
    Step();
    EXPECT_TRUE(picture->enabled()) << "shown again half a second after the last held frame";
    Step();
    EXPECT_NEAR(follow->time, stoppedTime + 0.1f, 1e-6) << "it resumes from where it stopped";
}

}  // namespace
}  // namespace whittle::test
