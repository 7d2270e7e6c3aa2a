/*
 * Checks that pips fill one after another as a grater's count rises. The tests write objecti by
 * hand, so no contact or stroke takes part; stepping the world then moves the fills along.
 */
#include "grating/GraterManager.h"
#include "grating/GratingPips.h"
#include "platform/ui/Image.h"
#include "support/TestWorld.h"

namespace whittle::test {
namespace {

// Three pips over a grater whose gratings the test counts by hand.
class GratingPipsTest : public TestWorld {
protected:
    void SetUp() override {
        TestWorld::SetUp();
        grater = &Make("grater").Add<GraterManager>();
        pips = &Make("pips").Add<GratingPips>();
        pips->manager = grater;
        for (int i = 0; i < 3; ++i) {
            Image& pip = Make("pip" + std::to_string(i)).Add<Image>();
            pip.fillAmount = 0;
            pips->pips.emplace_back(pip);
        }
        Step();
    }
    float Fill(int i) const { return pips->pips[i]->fillAmount; }

    GraterManager* grater = nullptr;
    GratingPips* pips = nullptr;
};

TEST_F(GratingPipsTest, EachGratingFillsItsOwnPipOverAQuarterSecond) {
    for (int grating = 1; grating <= 3; ++grating) {
        SCOPED_TRACE(grating);
        grater->objecti = grating;
        // A single step must leave the fill strictly between 0 and 1, so it has to be shorter than
        // fillTime.
        Step();
        EXPECT_GT(Fill(grating - 1), 0);
        EXPECT_LT(Fill(grating - 1), 1) << "it fills, it does not jump";
        StepSeconds(pips->fillTime);
        // After grating 2, pips 0 and 1 must read exactly 1 and pip 2 exactly 0, so a fill has to
        // end on 1 and not merely near it.
        for (int i = 0; i < 3; ++i) EXPECT_EQ(Fill(i), i < grating ? 1 : 0) << "pip " << i;
    }
}

TEST_F(GratingPipsTest, UntouchedTheyStayEmpty) {
    StepSeconds(2);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(Fill(i), 0);
}

}  // namespace
}  // namespace whittle::test
