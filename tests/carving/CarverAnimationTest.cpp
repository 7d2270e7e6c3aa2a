/*
 * Switches the carver's stroke on and off and reads the tool's local z frame by frame. The stroke
 * starts at the rest depth, goes out to its far depth and returns, and it keeps repeating while
 * enabled. Disabling has to reset the pose within the call itself, so the second test checks it
 * before taking another step.
 */
#include "carving/FinishingFixture.h"

namespace whittle::test {
namespace {

class CarverStroke : public FinishingFixture {
protected:
    float depth() const { return tool->transform().localPosition().z; }
};

TEST_F(CarverStroke, GoesOutToTheFarDepthAndBackAgainAndAgainFromItsRest) {
    stroke->SetEnabled(true);
    EXPECT_TRUE(splash->activeSelf());
    float deepest = 0;
    int deepestFrame = 0;
    for (int frame = 1; frame <= 60; ++frame) {
        Step();
        // The strict comparison keeps the first frame that reached the greatest depth.
        if (depth() > deepest) deepest = depth(), deepestFrame = frame;
        EXPECT_GE(depth(), 0.1f - 1e-6f) << "never in front of its rest, frame " << frame;
    }
    EXPECT_NEAR(deepest, 0.3f, 1e-3f) << "start 0.1 plus backPosition.z 0.2";
    EXPECT_NEAR(deepestFrame, 30, 1) << "about half a second out";
    EXPECT_NEAR(depth(), 0.1f, 0.01f) << "about half a second back";
    Step(15);
    EXPECT_GT(depth(), 0.15f) << "and out again";
    EXPECT_FLOAT_EQ(tool->transform().localPosition().x, 0.05f);
}

TEST_F(CarverStroke, DisablingPutsTheCarverBackAtRestAtOnceAndHidesItsEffect) {
    stroke->SetEnabled(true);
    Step(20);
    stroke->SetEnabled(false);
    EXPECT_EQ(tool->transform().localPosition(), kToolRest);
    EXPECT_FALSE(splash->activeSelf());
    Step(5);
    EXPECT_EQ(tool->transform().localPosition(), kToolRest) << "the stroke has stopped";
}

}  // namespace
}  // namespace whittle::test
