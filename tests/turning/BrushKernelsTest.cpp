/*
 * Runs deformation passes on chosen or seeded vertices and checks where they end up. Brushes 0 to
 * 2 (flat, pointed, rounded) move a vertex towards an axis along x, and brush 3 smooths towards
 * the neighbours' mean radius. With fill on, the flat and pointed brushes also cut along the path
 * from the previous position. The fill state and the paint flag are static in MeshDeformer, so
 * Pass sets them anew for each run.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "platform/core/Random.h"
#include "platform/jobs/JobSystem.h"
#include "support/ExpectNear.h"
#include "turning/MeshDeformer.h"

namespace whittle::test {
namespace {

// The brush as the brush controller sets it; the center sits on the origin unless a case moves it.
struct Brush {
    // Tests fill this struct by position: {1, {0, 0.5f, 0}, 0.2f, 1} is a pointed brush at radius
    // 0.5 with half-width 0.2 and depth 1. Reordering the fields could change cases without an
    // error.
    int type = 0;
    vec3 position{0, 0.5f, 0};
    float halfWidth = 0.2f;
    float depth = 0;
    float lerp = 1;
    bool fill = false;
    vec3 fillPosition{0};
};

class BrushKernelsTest : public ::testing::Test {
protected:
    // Statics outlive a test, so they are reset before and after to keep tests in the same process
    // apart.
    void SetUp() override { MeshDeformer::ResetStatics(); }
    void TearDown() override {
        MeshDeformer::ResetStatics();
        JobSystem::SetThreadCount(0);
    }

    // One deformation pass over `vertices` (local space) with the piece at `localToWorld`.
    std::vector<vec3> Pass(const Brush& b, std::vector<vec3> vertices, const mat4& localToWorld = mat4(1),
                           float averageDistance = 1, vec3 center = vec3(0)) {
        MeshDeformer lathe;
        lathe.type = b.type;
        lathe.brushPosition = b.position;
        // The brush's distance from the axis, so x is left out: (0, 0.5, 0) about the origin gives
        // a radius of 0.5.
        lathe.brushDistance = glm::length(vec2(b.position.y - center.y, b.position.z - center.z));
        lathe.brushXDistance = b.halfWidth;
        lathe.brushDepth = b.depth;
        lathe.lerpValue = b.lerp;
        lathe.averageDistance = averageDistance;
        if (b.type == 3) lathe.BuildNeighbourTable(vertices, localToWorld);
        MeshDeformer::fill = b.fill;
        MeshDeformer::fillPosition = b.fillPosition;
        // Cleared for each pass, so the flag afterwards speaks of this pass alone.
        MeshDeformer::paint.Clear();
        NativeArray<vec3> array(vertices, Allocator::Persistent);
        lathe.DeformVertices(array, localToWorld, glm::inverse(localToWorld), center);
        return array.ToVector();
    }
    float Cut(const Brush& b, vec3 vertex) { return Pass(b, {vertex})[0].y; }
};

struct SingleVertexCase {
    std::string name;
    Brush brush;
    vec3 vertex;
    float expectedY;  // the vertex lies on +y of the axis, so a cut only lowers y
};

// For the pointed and rounded brushes the cut is the gap to the brush radius, plus 0.00001, plus
// the tool's shape at that x. The pointed brush at x 0.1 takes 0.5 + 0.00001 + 0.1 from y 1 and
// lands at 0.39999; from y 0.45 the gap is -0.05, and it lands at 0.39999 too.
TEST_F(BrushKernelsTest, RulesOfEveryBrushForOneVertex) {
    // Halfway from the middle to the edge the rounded groove is 0.2 * 0.7071 = 0.1414 deep,
    // against 0.1 for the pointed V.
    const float sin45 = std::sin(1.5707964f * 0.5f);
    const std::vector<SingleVertexCase> cases = {
        {"flat cuts to the brush radius", {0}, {0.1f, 1, 0}, 0.5f},
        {"flat travels lerp of the way", {0, {0, 0.5f, 0}, 0.2f, 0, 0.5f}, {0.1f, 1, 0}, 0.75f},
        {"flat right band edge is outside", {0}, {0.2f, 1, 0}, 1},
        {"flat left band edge is outside", {0}, {-0.2f, 1, 0}, 1},
        {"flat leaves a vertex inside the radius", {0}, {0.1f, 0.4f, 0}, 0.4f},
        {"pointed cuts past its V", {1, {0, 0.5f, 0}, 0.2f, 1}, {0.1f, 1, 0}, 1 - (0.5f + 0.00001f + 0.1f)},
        {"pointed band edge is outside", {1, {0, 0.5f, 0}, 0.2f, 1}, {0.2f, 1, 0}, 1},
        {"pointed cuts a vertex inside the radius above its V",
         {1, {0, 0.5f, 0}, 0.2f, 1},
         {0.1f, 0.45f, 0},
         0.45f - (-0.05f + 0.00001f + 0.1f)},
        {"rounded cuts past its groove",
         {2, {0, 0.5f, 0}, 0.2f, 1},
         {0.1f, 1, 0},
         1 - (0.5f + 0.00001f + 0.2f * sin45)},
        {"rounded band edge is outside", {2, {0, 0.5f, 0}, 0.2f, 1}, {-0.2f, 1, 0}, 1},
        {"pointed on the axis never moves", {1, {0, 0.05f, 0}, 0.2f, 1}, {0.1f, 0, 0}, 0},
        {"rounded within 0.00001 of the axis never moves",
         {2, {0, 0.05f, 0}, 0.2f, 1},
         {0.1f, 0.000005f, 0},
         0.000005f},
    };
    for (const SingleVertexCase& c : cases) {
        const std::vector<vec3> after = Pass(c.brush, {c.vertex});
        // The tolerance is smaller than the 0.00001 that the shaped brushes add, so a result
        // without that term fails.
        EXPECT_NEAR(after[0].y, c.expectedY, 2e-6f) << c.name;
        EXPECT_EQ(after[0].x, c.vertex.x) << c.name;
        EXPECT_EQ(after[0].z, c.vertex.z) << c.name;
    }
}

TEST_F(BrushKernelsTest, MovesTowardAnAxisThroughTheCenterAndSetsPaint) {
    const vec3 center(5, 1, -2);
    Brush b{0, {0, 1.5f, -2}, 0.2f, 0, 1};
    const std::vector<vec3> after = Pass(b, {{0.1f, 1, 1}, {0.5f, 1, 1}}, mat4(1), 1, center);
    ExpectNear(after[0], {0.1f, 1, -1.5f}, 1e-6f);  // radius 3 about (y 1, z -2), cut to 0.5
    EXPECT_TRUE(MeshDeformer::paint.IsSet());
    // x 0.5 is outside the 0.2 band, so this vertex alone leaves the flag clear; before, the first
    // vertex had set it.
    Pass(b, {{0.5f, 1, 1}}, mat4(1), 1, center);
    EXPECT_FALSE(MeshDeformer::paint.IsSet());
}

// A rule that passes but moves nothing is no cut: no paint, so no ring, cue or cutting frame.
TEST_F(BrushKernelsTest, PaintIsSetOnlyWhenAVertexActuallyMoves) {
    struct Case {
        std::string name;
        Brush brush;
        vec3 vertex;
    };
    // A groove 0.2 deep at radius 0.01 reaches past the axis, so the first two rules do call for a
    // cut, but a vertex on the axis has no direction to move in.
    const std::vector<Case> cases = {
        {"a vertex on the axis under the pointed brush", {1, {0, 0.01f, 0}, 0.2f, 1, 1}, {0, 0, 0}},
        {"a vertex on the axis under the rounded brush", {2, {0, 0.01f, 0}, 0.2f, 1, 1}, {0, 0, 0}},
        {"the flat brush with lerp 0", {0, {0, 0.5f, 0}, 0.2f, 0, 0}, {0, 1, 0}},
        {"the smoothing brush with lerp 0", {3, {0, 0.5f, 0}, 0.2f, 0, 0}, {0, 1, 0}},
    };
    for (const Case& k : cases) {
        const std::vector<vec3> after = Pass(k.brush, {k.vertex});
        EXPECT_EQ(after[0], k.vertex) << k.name;
        EXPECT_FALSE(MeshDeformer::paint.IsSet()) << k.name;
    }
}

struct SweepCase {
    std::string name;
    vec3 fillPosition;
    float x;
    float expectedY;  // of a vertex at (x, 2, 0)
};

// The corner's path is a straight ramp. Coming from x 1 at radius 1, the right corner goes from
// 1.2 to 0.2, so x 0.7 is halfway and is cut to 0.75. Coming out from x -1 at radius 0.25, it goes
// from -0.8 to 0.2: x 0.1 is nine tenths along, at 0.25 + 0.9 * 0.25 = 0.475.
TEST_F(BrushKernelsTest, FlatSweepCutsTheStripItsCornerTraced) {
    // Brush at x 0, radius 0.5, half-width 0.2.
    const std::vector<SweepCase> cases = {
        {"deeper moving left: ramp", {1, 1, 0}, 0.7f, 0.75f},
        {"deeper moving left: old edge is outside", {1, 1, 0}, 1.2f, 2},
        {"deeper moving left: beyond the old edge", {1, 1, 0}, 1.3f, 2},
        {"deeper moving left: band left of the strip", {1, 1, 0}, 0.1f, 0.5f},
        {"deeper moving right: ramp", {-1, 1, 0}, -0.7f, 0.75f},
        {"came out moving right: ramp", {-1, 0.25f, 0}, -0.3f, 0.375f},
        {"came out moving right: band inside the strip follows the ramp", {-1, 0.25f, 0}, 0.1f, 0.475f},
        {"came out moving left: ramp", {1, 0.25f, 0}, 0.3f, 0.375f},
        {"moved only along x: no strip", {1, 0.5f, 0}, 0.7f, 2},
        {"moved only along x: flat rule", {1, 0.5f, 0}, 0.1f, 0.5f},
        {"pushed straight in: no strip", {0, 1, 0}, 0.3f, 2},
        {"pushed straight in: flat rule", {0, 1, 0}, 0.1f, 0.5f},
    };
    for (const SweepCase& c : cases) {
        Brush b{0, {0, 0.5f, 0}, 0.2f, 0, 1, true, c.fillPosition};
        EXPECT_NEAR(Cut(b, {c.x, 2, 0}), c.expectedY, 1e-5f) << c.name;
    }
    Brush under{0, {0, 0.5f, 0}, 0.2f, 0, 1, true, {1, 1, 0}};
    EXPECT_EQ(Cut(under, {0.7f, 0.7f, 0}), 0.7f) << "inside the ramp";
}

// Between the two ends the tip's full depth of 0.2 applies instead of the V. At x 0.5 the path is
// at radius 0.75, so y 2 loses 1.25 + 0.00001 + 0.2 and ends at 0.54999.
TEST_F(BrushKernelsTest, PointedSweepCutsToThePathOfItsTip) {
    const std::vector<SweepCase> cases = {
        {"between: on the tip's path", {1, 1, 0}, 0.5f, 2 - (1.25f + 0.00001f + 0.2f)},
        {"the fill end is included", {1, 1, 0}, 1, 2 - (1 + 0.00001f + 0.2f)},
        {"outside: the V", {1, 1, 0}, -0.1f, 2 - (1.5f + 0.00001f + 0.1f)},
        {"F.x = B.x: the vertex at B.x divides zero by zero and stays", {0, 1, 0}, 0, 2},
        {"F.x = B.x: beside it the V", {0, 1, 0}, 0.1f, 2 - (1.5f + 0.00001f + 0.1f)},
    };
    for (const SweepCase& c : cases) {
        Brush b{1, {0, 0.5f, 0}, 0.2f, 1, 1, true, c.fillPosition};
        EXPECT_NEAR(Cut(b, {c.x, 2, 0}), c.expectedY, 1e-5f) << c.name;
    }
}

TEST_F(BrushKernelsTest, FirstSweepFromFarAwayCutsOnlyTheBrushsOwnBand) {
    const vec3 far = MeshDeformer::FarFillPosition();
    EXPECT_EQ(far, vec3(0, 1000, -10000));
    Brush flat{0, {2, 0.5f, 0}, 0.2f, 0, 1, true, far};
    EXPECT_EQ(Cut(flat, {1.0f, 1, 0}), 1) << "strip far below the ramp";
    EXPECT_EQ(Cut(flat, {1.75f, 1, 0}), 1);
    EXPECT_NEAR(Cut(flat, {1.9f, 1, 0}), 0.5f, 1e-6f);
    Brush pointed{1, {2, 0.5f, 0}, 0.2f, 1, 1, true, far};
    // x 1.9 is inside the band, but also between the fill x 0 and the brush x 2, so the path rule
    // replaces the V, and there the path runs far outside radius 1.
    EXPECT_EQ(Cut(pointed, {1.9f, 1, 0}), 1) << "the V flank between x 0 and the brush stays";
    EXPECT_NEAR(Cut(pointed, {2.1f, 1, 0}), 1 - (0.5f + 0.00001f + 0.1f), 1e-5f);
}

TEST_F(BrushKernelsTest, SweepStateMovesOnAfterBrushesZeroToTwoOnly) {
    for (int type : {0, 1, 2}) {
        MeshDeformer::ResetStatics();
        // Pass starts with fill off, so the flag and position found afterwards were left by the
        // pass itself for the next sweep to start from.
        Pass({type, {3, 0.5f, 0}}, {{0, 1, 0}});
        EXPECT_TRUE(MeshDeformer::fill) << type;
        EXPECT_EQ(MeshDeformer::fillPosition, vec3(3, 0.5f, 0)) << type;
    }
    MeshDeformer lathe;
    lathe.type = 3;
    lathe.brushPosition = vec3(9, 9, 9);
    MeshDeformer::fillPosition = vec3(3, 0.5f, 0);
    NativeArray<vec3> none(0, Allocator::Persistent);
    lathe.DeformVertices(none, mat4(1), mat4(1), vec3(0));
    EXPECT_EQ(MeshDeformer::fillPosition, vec3(3, 0.5f, 0));
}

TEST_F(BrushKernelsTest, SmoothingMovesTowardTheMeanRadiusOfItsNeighboursAndNeverOutward) {
    Brush smooth{3, {0, 0.3f, 0}, 0.2f, 0, 0.5f};
    const std::vector<vec3> ring = {{0, 1, 0}, {0.05f, 0, 0.5f}, {0.1f, -0.6f, 0}, {0.2f, 2, 0}};
    const std::vector<vec3> after = Pass(smooth, ring, mat4(1), 1);
    // Rows hold all four; the mean radius is (1 + 0.5 + 0.6 + 2) / 4 = 1.025 for everyone.
    EXPECT_EQ(after[0], ring[0]) << "a mean outside the vertex never pulls it outward";
    ExpectNear(after[1], ring[1], 0);
    EXPECT_EQ(after[3], ring[3]) << "band edge";
    // The mean is (1 + 0.5 + 0.6) / 3 = 0.7, so the outer vertex goes half of the 0.3 and ends at
    // 0.85, while the two below the mean stay.
    const std::vector<vec3> inner = Pass(smooth, {{0, 1, 0}, {0.05f, 0.5f, 0}, {0.1f, 0.6f, 0}}, mat4(1), 1);
    EXPECT_NEAR(inner[0].y, 1 - 0.5f * (1 - 0.7f), 1e-6f);
    EXPECT_EQ(inner[1].y, 0.5f);
    EXPECT_EQ(inner[2].y, 0.6f);
}

// Smooths from the last index to the first and compares exactly with a normal pass. A match means
// that a vertex is worked out from the positions before the pass, not from neighbours already
// moved, so threads may share the work.
TEST_F(BrushKernelsTest, SmoothingDoesNotDependOnTheOrderOfIndices) {
    Random::Seed(5);
    std::vector<vec3> local;
    for (int i = 0; i < 500; ++i) local.push_back({Random::Range(-0.3f, 0.3f), Random::Range(0.5f, 1.5f), 0});
    MeshDeformer lathe;
    lathe.averageDistance = 0.05f;
    lathe.BuildNeighbourTable(local, mat4(1));
    NativeArray<vec3> world(local, Allocator::Persistent);
    MeshDeformer::BrushThree record{mat4(1), mat4(1),
                                    0.5f,    NativeArray<vec3>(local, Allocator::Persistent),
                                    world,   lathe.neighbourVertices,
                                    vec3(0), vec3(0, 0.7f, 0),
                                    0.2f,    0.7f,
                                    0};
    for (int i = 499; i >= 0; --i) record.Execute(i);
    const std::vector<vec3> backwards = record.vertice.ToVector();
    Brush b{3, {0, 0.7f, 0}, 0.2f, 0, 0.5f};
    EXPECT_EQ(Pass(b, local, mat4(1), 0.05f), backwards);
    EXPECT_NE(backwards, local);
}

// The vertices lie far outside the band along x, so no cut is due. Brushes 2 and 3 still write
// them back after a trip to world space, which can change the last bits; brushes 0 and 1 leave
// them exactly alone.
TEST_F(BrushKernelsTest, BrushesTwoAndThreeRewriteEveryVertexThroughWorldSpace) {
    const mat4 piece = glm::translate(mat4(1), vec3(0.3f, -0.7f, 0.9f)) * glm::mat4_cast(Math::Euler(37, 0, 0)) *
                       glm::scale(mat4(1), vec3(1.3f));
    const mat4 back = glm::inverse(piece);
    const std::vector<vec3> local = {{5, 0.3f, 0.1f}, {-4, 0.7f, -0.2f}, {6, -0.1f, 0.4f}};
    auto roundTrip = [&](vec3 p) { return vec3(back * vec4(vec3(piece * vec4(p, 1)), 1)); };
    for (int type : {0, 1, 2, 3}) {
        const std::vector<vec3> after = Pass({type, {0, 0.5f, 0}, 0.2f, 0.5f, 1}, local, piece, 0.5f, vec3(0));
        for (size_t i = 0; i < local.size(); ++i) {
            const vec3 expected = type >= 2 ? roundTrip(local[i]) : local[i];
            EXPECT_EQ(after[i], expected) << "brush " << type << " vertex " << i;
        }
    }
}

TEST_F(BrushKernelsTest, CutVerticesKeepTheirWorldX) {
    // Turning about x leaves x alone, so the world x values are 0.15 and 0, both inside the band
    // of 0.3 around 0.1.
    const mat4 piece = glm::translate(mat4(1), vec3(0.1f, 0.2f, 0.3f)) * glm::mat4_cast(Math::Euler(20, 0, 0));
    const std::vector<vec3> local = {{0.05f, 1, 0.2f}, {-0.1f, 0.4f, 0.9f}};
    for (int type : {0, 1, 2}) {
        const std::vector<vec3> after = Pass({type, {0.1f, 0.3f, 0}, 0.3f, 0.5f, 1}, local, piece);
        for (size_t i = 0; i < local.size(); ++i) {
            const vec3 before = vec3(piece * vec4(local[i], 1)), now = vec3(piece * vec4(after[i], 1));
            EXPECT_NEAR(now.x, before.x, 1e-6f) << type;
            EXPECT_LT(glm::length(vec2(now.y, now.z)), glm::length(vec2(before.y, before.z))) << type;
        }
    }
}

TEST_F(BrushKernelsTest, SameResultsOnOneThreadAndOnAll) {
    Random::Seed(11);
    std::vector<vec3> local;
    for (int i = 0; i < 40000; ++i)
        local.push_back({Random::Range(-1.0f, 1.0f), Random::Range(-1.0f, 1.0f), Random::Range(-1.0f, 1.0f)});
    const mat4 piece = glm::mat4_cast(Math::Euler(13, 0, 0));
    for (int type : {0, 1, 2, 3}) {
        // Fill is on to take in the sweeps; Pass sets it again for the second run, since a run
        // moves that state on.
        Brush b{type, {0.2f, 0.4f, 0.1f}, 0.25f, 0.8f, 0.6f, true, {-0.3f, 0.7f, 0}};
        JobSystem::SetThreadCount(1);
        const std::vector<vec3> one = Pass(b, local, piece, 0.002f);
        const bool paintOne = MeshDeformer::paint.IsSet();
        JobSystem::SetThreadCount(0);
        const std::vector<vec3> all = Pass(b, local, piece, 0.002f);
        EXPECT_EQ(one, all) << "brush " << type;
        EXPECT_EQ(paintOne, MeshDeformer::paint.IsSet()) << "brush " << type;
        // Shows that the brush did move something, so the equal results are not just untouched
        // input.
        EXPECT_TRUE(paintOne) << "brush " << type;
    }
}

}  // namespace
}  // namespace whittle::test
