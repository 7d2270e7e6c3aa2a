/*
 * Measures how painting and carving combine into one percentage and when the done button appears.
 * The percentage is the mean of two shares: painted count over maxCount, which is not capped at 1,
 * and finished carvings over their number. SetUp paints a single dab and records its count, so
 * each case can choose maxCount to get the painted share it wants.
 */
#include "carving/FinishingFixture.h"

namespace whittle::test {
namespace {

// The coverage of a piece with some paint on it, measured against maxCount set per case.
class Coverage : public FinishingFixture {
protected:
    void SetUp() override {
        FinishingFixture::SetUp();
        painterObject->SetActive(true);
        Press(kCentre);
        PointerUp(kCentre);
        Step();
        // Kept as a float so that dividing it in the cases does not drop the fraction.
        painted = static_cast<float>(counter->Count());
        ASSERT_GT(painted, 0);
    }
    float painted = 0;
};

TEST_F(Coverage, CombinesThePaintedShareAndTheFinishedCarvings) {
    struct Case {
        const char* name;
        float maxCount;
        int carvingsDone;
        float percent;
        bool button;
    };
    // The first case gives (1.6 + 0) / 2 = 0.8, and the last gives (1.01 + 0.5) / 2 = 0.755. The
    // button needs more than 0.75, so the second case, at (1 + 0.5) / 2, stays without it.
    const Case cases[] = {
        {"painted 1.6 times over, nothing carved: not capped", painted / 1.6f, 0, 0.8f, true},
        {"fully painted and one of two carved: exactly 0.75", painted, 1, 0.75f, false},
        {"half painted and one of two carved", painted * 2, 1, 0.5f, false},
        {"nothing painted to speak of, both carved", painted * 1000, 2, 0.5005f, false},
        {"a little above 0.75", painted / 1.01f, 1, 0.755f, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new scene per case, since the button is shown once and would carry over. The limits in
        // the table come from the first SetUp, so this relies on the same press painting the same
        // count again.
        TearDown();
        SetUp();
        coverage->maxCount = c.maxCount;
        for (int k = 0; k < c.carvingsDone; ++k) carvings[k]->done = true;
        Step();
        EXPECT_NEAR(coverage->percent, c.percent, 1e-3f);
        EXPECT_FLOAT_EQ(coverage->bar->fillAmount, coverage->percent);
        EXPECT_EQ(doneButton->activeSelf(), c.button);
    }
}

TEST_F(Coverage, ExactlyThreeQuartersShowsNoButton) {
    coverage->maxCount = painted;
    carvings[0]->done = true;
    Step();
    // Compared exactly: 1, 0.5 and their mean 0.75 have exact float values, so rounding cannot
    // push the result over the threshold.
    EXPECT_EQ(coverage->percent, 0.75f);
    EXPECT_FALSE(doneButton->activeSelf());
}

TEST_F(Coverage, TheDoneButtonIsShownOnceAboveThreeQuarters) {
    coverage->maxCount = painted;
    carvings[0]->done = carvings[1]->done = true;
    Step();
    EXPECT_TRUE(doneButton->activeSelf());
    doneButton->SetActive(false);  // pressed: the sequencer hides it
    Step(3);
    EXPECT_FALSE(doneButton->activeSelf());
}

TEST_F(Coverage, TwoCarversOneDoneWithHalfTheCountGiveAHalf) {
    coverage->maxCount = painted * 2;
    carvings[1]->done = true;
    Step();
    EXPECT_EQ(coverage->percent, 0.5f);
    EXPECT_EQ(coverage->CarversPercent(), 0.5f);
}

}  // namespace
}  // namespace whittle::test
