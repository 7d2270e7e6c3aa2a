/*
 * Samples Bezier paths at parameters inside and outside 0 to 1 and compares the points and
 * directions with known positions. The expectations treat the parameter as a fraction of the
 * path's length, not as the curve's own parameter, and the stored points as local to the object's
 * transform. One fixture writes the points straight into a component; the other sends JSON through
 * the scene loader, so that the check on the number of points runs too.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/path/BezierPath.h"
#include "platform/path/EndOfPathInstructionNames.h"
#include "platform/scene/SceneError.h"
#include "platform/scene/SceneLoader.h"
#include "support/ExpectNear.h"
#include "support/TestWorld.h"

namespace whittle::test {
namespace {

using End = EndOfPathInstruction;

class BezierPaths : public TestWorld {
protected:
    // Points run anchor, control, control, anchor and so on. A closed path leaves out the final
    // anchor, because its last two controls lead back to the first one.
    BezierPath& Path(std::vector<vec3> points, bool closed = false) {
        BezierPath& p = Make("path").Add<BezierPath>();
        p.points = std::move(points);
        p.closed = closed;
        return p;
    }
    // A straight line from (0,0,0) to (4,0,0) whose controls bunch up near the start, so the
    // curve's own parameter runs unevenly along it.
    BezierPath& UnevenLine() { return Path({vec3(0), vec3(0.1f, 0, 0), vec3(0.2f, 0, 0), vec3(4, 0, 0)}); }
};

TEST_F(BezierPaths, PointsAtTheEndsAndMiddleAndPastThemUnderEachRule) {
    // The curve's own parameter 0.5 would give x = 0.375 * 0.1 + 0.375 * 0.2 + 0.125 * 4 = 0.6125,
    // so expecting 2 there proves that the parameter is measured by length.
    BezierPath& path = UnevenLine();
    struct Case {
        float t;
        // x is 4 times the fraction left after the rule is applied. Loop keeps the fractional
        // part, so -0.25 becomes 0.75 and x is 3, yet exactly 1 stays at the end instead of
        // wrapping to 0. Reverse runs back and forth, so 1.25 becomes 0.75 and 2.25 becomes 0.25.
        // Stop clamps.
        End end;
        float x;
    } cases[] = {
        {0, End::Loop, 0},        {0.5f, End::Loop, 2},      {1, End::Loop, 4},        {1.25f, End::Loop, 1},
        {-0.25f, End::Loop, 3},   {2.5f, End::Loop, 2},      {0, End::Reverse, 0},     {1, End::Reverse, 4},
        {1.25f, End::Reverse, 3}, {-0.25f, End::Reverse, 1}, {2.25f, End::Reverse, 1}, {0.5f, End::Stop, 2},
        {1.25f, End::Stop, 4},    {-0.25f, End::Stop, 0},    {1, End::Stop, 4},        {-7, End::Stop, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "t " << c.t << " rule " << static_cast<int>(c.end));
        ExpectNear(path.GetPointAtTime(c.t, c.end), vec3(c.x, 0, 0), 2e-3f);
    }
    ExpectNear(path.GetDirectionAtTime(0.5f, End::Stop), vec3(1, 0, 0));
    // Scene files name the rules; their numbers are those of the design.
    EXPECT_STREQ(EnumNames<End>::list[static_cast<int>(End::Reverse)].second, "Reverse");
    EXPECT_EQ(static_cast<int>(End::Stop), 2);
}

TEST_F(BezierPaths, EqualStepsOfTheParameterAreEqualLengthsAlongACurve) {
    // Two segments: an S-bend in the xy plane.
    BezierPath& path =
        Path({vec3(0), vec3(0, 3, 0), vec3(2, 3, 0), vec3(2, 0, 0), vec3(2, -3, 0), vec3(5, -1, 0), vec3(6, 0, 0)});
    // The length along the curve between two parameters, walked in chords short enough to
    // follow the bends and long enough for float rounding not to add up.
    auto along = [&](float from, float to) {
        float length = 0;
        for (int k = 0; k < 8; ++k)
            length += glm::distance(path.GetPointAtTime(from + (to - from) * k / 8, End::Stop),
                                    path.GetPointAtTime(from + (to - from) * (k + 1) / 8, End::Stop));
        return length;
    };
    // With 8 chords to a step, the whole path is walked in 400 chords.
    const int steps = 50;
    std::vector<float> arcs;
    float sum = 0;
    // emplace_back returns the stored element, so the total grows while the list fills.
    for (int i = 0; i < steps; ++i) sum += arcs.emplace_back(along(float(i) / steps, float(i + 1) / steps));
    // Comparing with the mean rather than with path.length() keeps uneven spacing apart from a
    // wrong total, which the next check covers.
    for (float arc : arcs) EXPECT_NEAR(arc, sum / steps, 0.002f * sum / steps);
    EXPECT_NEAR(path.length(), sum, 0.001f * sum);
    ExpectNear(path.GetPointAtTime(1, End::Stop), vec3(6, 0, 0));
}

TEST_F(BezierPaths, PointsFollowTheObjectAndAChangedPathIsMeasuredAgain) {
    BezierPath& path = UnevenLine();
    path.transform().SetPosition(vec3(1, 2, 3));
    path.transform().SetEulerAngles(vec3(0, 90, 0));  // +x turns onto -z
    // The local midpoint (2, 0, 0) turns to (0, 0, -2), and adding the position gives (1, 2, 1).
    ExpectNear(path.GetPointAtTime(0.5f, End::Stop), vec3(1, 2, 1), 2e-3f);
    ExpectNear(path.GetDirectionAtTime(0.5f, End::Stop), vec3(0, 0, -1), 1e-4f);
    // The point is edited in place after the path has already been sampled, with no call to
    // announce it, so a length remembered from before must not be reused. The midpoint is now 4
    // along, at z = 3 - 4 = -1.
    path.points.back() = vec3(8, 0, 0);
    ExpectNear(path.GetPointAtTime(0.5f, End::Stop), vec3(1, 2, -1), 4e-3f);
}

TEST_F(BezierPaths, AClosedPathLoopsBackToItsFirstAnchor) {
    BezierPath& ring =
        Path({vec3(0), vec3(1, 1, 0), vec3(2, 1, 0), vec3(3, 0, 0), vec3(2, -1, 0), vec3(1, -1, 0)}, true);
    // Six points make two segments of three, with anchors at (0, 0, 0) and (3, 0, 0). The two
    // halves mirror each other, so half the length falls on the second anchor.
    EXPECT_EQ(ring.segmentCount(), 2);
    ExpectNear(ring.GetPointAtTime(1, End::Loop), vec3(0));
    ExpectNear(ring.GetPointAtTime(0.5f, End::Loop), vec3(3, 0, 0), 2e-3f);
    ExpectNear(ring.GetPointAtTime(1.5f, End::Loop), vec3(3, 0, 0), 2e-3f);
}

TEST_F(BezierPaths, TooFewPointsGiveTheirFirstPointOrTheObjectsPlace) {
    BezierPath& empty = Path({});
    empty.transform().SetPosition(vec3(5, 0, 0));
    ExpectNear(empty.GetPointAtTime(0.3f), vec3(5, 0, 0));
    // Two points do not make a segment, so nothing is interpolated between them: 0.7 still gives
    // the first point.
    BezierPath& two = Path({vec3(1, 1, 1), vec3(2, 2, 2)});
    ExpectNear(two.GetPointAtTime(0.7f, End::Stop), vec3(1, 1, 1));
    // A parameter that is not a number is read as the start, not spread through the maths.
    ExpectNear(UnevenLine().GetPointAtTime(std::nanf(""), End::Loop), vec3(0));
}

class PathScene : public TestWorld {
protected:
    // Stages a scene with one object holding the given component, then commits it. An error thrown
    // on the way passes through to the caller.
    std::vector<Object*> Load(const nlohmann::json& component) {
        nlohmann::json scene = {{"objects", {{{"id", "p"}, {"name", "P"}, {"components", {component}}}}}};
        SceneLoader loader(world(), {{"Untagged"}, {"Default"}});
        auto roots = loader.StageJson(scene, "level.json");
        world().Commit(roots);
        return roots;
    }
};

TEST_F(PathScene, AScenePathLoadsAndOneWithALooseControlPointIsRefused) {
    auto roots = Load({{"type", "BezierPath"}, {"points", {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {3, 0, 0}}}});
    ExpectNear(roots[0]->Get<BezierPath>()->GetPointAtTime(1, End::Stop), vec3(3, 0, 0));
    try {
        // Three points fit no whole n in 3n + 1; one segment needs four.
        Load({{"type", "BezierPath"}, {"points", {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}}}});
        ADD_FAILURE() << "loaded";
    } catch (const SceneError& e) {
        EXPECT_EQ(std::string(e.what()),
                  "level.json: at /objects/0/components/0/points: needs anchors and two controls per segment "
                  "(3n + 1 points), found 3");
    }
}

}  // namespace
}  // namespace whittle::test
