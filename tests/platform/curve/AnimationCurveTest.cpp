#include <gtest/gtest.h>

#include "platform/curve/AnimationCurve.h"

namespace whittle::test {
namespace {

TEST(AnimationCurve, PassesThroughItsKeysAndHoldsTheEndValuesOutside) {
    AnimationCurve curve({{0, 1, 0, 0}, {1, 3, 0, 0}, {2, 0, 0, 0}});
    struct Case {
        float t, want;
    };
    for (Case c : {Case{-5, 1}, Case{0, 1}, Case{1, 3}, Case{2, 0}, Case{9, 0}, Case{0.5f, 2}})
        EXPECT_NEAR(curve.Evaluate(c.t), c.want, 1e-6f) << c.t;
    EXPECT_EQ(AnimationCurve().Evaluate(0.3f), 0);
}

TEST(AnimationCurve, TangentsShapeTheSpanAsACubicHermite) {
    // A straight line given by its slope at both ends stays straight.
    AnimationCurve line({{0, 0, 2, 2}, {1, 2, 2, 2}});
    EXPECT_NEAR(line.Evaluate(0.25f), 0.5f, 1e-6f);
    // Flat ends give the smoothstep shape.
    AnimationCurve eased({{0, 0, 0, 0}, {2, 1, 0, 0}});
    EXPECT_NEAR(eased.Evaluate(0.5f), 3 * 0.0625f - 2 * 0.015625f, 1e-6f);
}

}  // namespace
}  // namespace whittle::test
