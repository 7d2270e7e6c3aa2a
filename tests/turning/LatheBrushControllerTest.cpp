/*
 * Builds a small lathe in code, feeds pointer drags to a BrushController and checks where the
 * carrier ends up, which brush is active and how often the blank is sliced. Pointer x moves the
 * carrier along x, and pointer y pushes it along z toward the center, at 0.05 units a pixel for
 * speed 1. The press test goes through the input queue and Step; the movement tests call
 * UpdateBrushPosition directly, with mouseFirstPosition at zero, so that one exact vector is the
 * whole input. MeshDeformer keeps static state that outlives a world, so it is reset both before
 * and after a test.
 */
#include <gtest/gtest.h>

#include "platform/render/MeshGenerators.h"
#include "platform/slice/Sliceable.h"
#include "support/TestWorld.h"
#include "turning/BrushController.h"
#include "turning/MeshDeformer.h"
#include "turning/Silhouette.h"

namespace whittle::test {
namespace {

// A carrier at (0, 0, -1) pushed toward a center on the origin, limits at x = ±1 and z = -1.5,
// one check point per brush on the carrier's origin, and a sliceable blank along x.
class LatheBrushController : public TestWorld {
protected:
    void SetUp() override {
        TestWorld::SetUp();
        MeshDeformer::ResetStatics();
        // Inside SetUp this lambda hides the member at(). Positions are in world space, so a child
        // given {0, 0, -1} lands on the carrier's own origin.
        auto at = [&](const char* name, vec3 p, Object* parent = nullptr) {
            Object& o = Make(name, parent);
            o.transform().SetPosition(p);
            return &o;
        };
        Object& piece = Make("piece");
        piece.Add<MeshFilter>().sharedMesh = std::make_shared<Mesh>(MeshGenerators::LatheBlank(0.5f, 2, 11, 8));
        sliceable = &piece.Add<Sliceable>();
        // The parting tests compare this count with the number of frames they ran.
        sliceable->OnSliced.Subscribe([this](const std::vector<Ref<Object>>&) { ++slices; });
        deformer = &piece.Add<MeshDeformer>();
        // Off, so that stepping a frame cuts nothing; the controller still writes the chosen
        // brush's settings into it.
        deformer->SetEnabled(false);

        carrier = at("carrier", {0, 0, -1});
        c = &carrier->Add<BrushController>();
        c->left = at("left", {-1, 0, 0});
        c->right = at("right", {1, 0, 0});
        c->bottom = at("bottom", {0, 0, -1.5f});
        c->center = at("center", {0, 0, 0});
        c->sliceable = sliceable;
        c->speedX = c->speedY = 1;
        c->meshDeformer = deformer;
        // Pointers to four separate members, so that the loop can fill them by brush index.
        std::vector<Ref<Object>*> mains = {&c->brushZeroCheckPointMain, &c->brushOneCheckPointMain,
                                           &c->brushTwoCheckPointMain, &c->brushThreeCheckPointMain};
        for (int k = 0; k < 4; ++k) {
            c->brush.emplace_back(at("brush", {0, 0, -1}, carrier));
            c->brushPoint.emplace_back(at("point", {0, 0, -1}, carrier));
            *mains[k] = at("checks", {0, 0, -1}, carrier);
            at("check", {0, 0, -1}, mains[k]->get());
            // Lerp and width differ by index, so a test can tell which brush was applied: index 2
            // gets 0.1 * 2 = 0.2 and 0.05 * 3 = 0.15.
            c->lerpValues.push_back(0.1f * k);
            c->sizeX.push_back(0.05f * (k + 1));
            c->brushDepth.push_back(0.5f);
        }
        Step();  // set-up
    }
    void TearDown() override {
        MeshDeformer::ResetStatics();
        TestWorld::TearDown();
    }
    vec3 at() const { return carrier->transform().position(); }
    // One move from the pointer at the origin to `pointer`, with the slow-down state given.
    vec3 Move(vec3 pointer, bool slow, bool deforming) {
        // Restarting from the same place keeps one case's move out of the next, and a zero first
        // position makes `pointer` itself the drag.
        carrier->transform().SetPosition({0, 0, -1});
        c->mouseFirstPosition = vec3(0);
        c->slowDown = slow;
        c->Deforming = deforming;
        c->UpdateBrushPosition(pointer);
        return c->position;
    }

    Object* carrier;
    BrushController* c;
    MeshDeformer* deformer;
    Sliceable* sliceable;
    int slices = 0;
};

TEST_F(LatheBrushController, TheRoundedBrushIsActiveAtStart) {
    EXPECT_EQ(c->activeBrushi, 2);
    EXPECT_EQ(deformer->type, 2);
    EXPECT_EQ(deformer->brush, c->brushPoint[2]);
    EXPECT_FLOAT_EQ(deformer->brushXDistance, 0.15f);
    EXPECT_FLOAT_EQ(deformer->lerpValue, 0.2f);
    for (int k = 0; k < 4; ++k) EXPECT_EQ(c->brush[k]->activeSelf(), k == 2) << k;
    EXPECT_EQ(c->brushTwoCheckPoints.size(), 1u);
}

TEST_F(LatheBrushController, TheFirstHeldFrameAfterAPressMovesNothing) {
    PointerDown({300, 500});
    Step();
    EXPECT_EQ(at(), vec3(0, 0, -1));
    // 10 pixels right and 20 up from the press, so both axes have to move now.
    Input::Queue({PointerAction::Move, {310, 520}});
    Step();
    EXPECT_GT(at().z, -1);
    EXPECT_GT(at().x, 0);
}

TEST_F(LatheBrushController, SlowFactorsApplyToThePushOnlyUpwardAndToTheAlongMoveBothWays) {
    struct Case {
        const char* name;
        bool slow, deforming;
        float factor;
    };
    // The two factors multiply: with both states on, 0.2 * 0.6 = 0.12.
    const Case cases[] = {{"free", false, false, 1},
                          {"on the silhouette", true, false, 0.2f},
                          {"cutting", false, true, 0.6f},
                          {"both", true, true, 0.12f}};
    for (const Case& k : cases) {
        const float unit = 10 * 0.05f;  // 10 pixels at speed 1
        vec3 up = Move({10, 10, 0}, k.slow, k.deforming);
        EXPECT_NEAR(up.z, unit * k.factor, 1e-6f) << k.name;
        EXPECT_NEAR(up.x, unit * k.factor, 1e-6f) << k.name;
        // The pull back ends at z -1 - 0.5 = -1.5, exactly on the bottom limit, which still counts
        // as inside.
        vec3 down = Move({-10, -10, 0}, k.slow, k.deforming);
        EXPECT_NEAR(down.z, -unit, 1e-6f) << k.name << ": a pull back is never slowed";
        EXPECT_NEAR(down.x, -unit * k.factor, 1e-6f) << k.name;
    }
}

TEST_F(LatheBrushController, AMovePastALimitIsDroppedWhole) {
    struct Case {
        const char* name;
        vec3 start, pointer;
    };
    // At full speed 10 pixels are 0.5 units: -0.9 - 0.5 = -1.4 is past left and -1.4 - 0.5 = -1.9
    // is below bottom. In the two side cases the push alone would stay in range, yet it must be
    // dropped with the rest.
    const Case cases[] = {{"past left", {-0.9f, 0, -1}, {-10, 10, 0}},
                          {"past right", {0.9f, 0, -1}, {10, 10, 0}},
                          {"below bottom", {0, 0, -1.4f}, {0, -10, 0}}};
    for (const Case& k : cases) {
        carrier->transform().SetPosition(k.start);
        c->mouseFirstPosition = vec3(0);
        c->UpdateBrushPosition(k.pointer);
        EXPECT_EQ(c->position, vec3(0)) << k.name;
        EXPECT_EQ(at(), k.start) << k.name;
    }
}

TEST_F(LatheBrushController, PastTheAxisPlaneThePushStopsAndAPartingSliceIsAskedEveryFrame) {
    c->ActiveBrush(1);
    // 5 pixels push by 0.25, which from z -0.1 would reach 0.15, past the center at z 0. Along x
    // there is room for all three frames: -0.5 to -0.25, 0 and 0.25.
    carrier->transform().SetPosition({-0.5f, 0, -0.1f});
    for (int frame = 0; frame < 3; ++frame) {
        const vec3 before = at();
        c->mouseFirstPosition = vec3(0);
        c->UpdateBrushPosition({5, 5, 0});
        EXPECT_EQ(at().z, before.z) << frame;
        EXPECT_GT(at().x, before.x) << "the along move still happens";
        EXPECT_EQ(slices, frame + 1);
    }
}

TEST_F(LatheBrushController, TheSmoothingBrushNeverPartsThePiece) {
    c->ActiveBrush(3);
    // The push that brush 1 is refused goes through here: -0.1 + 0.25 = 0.15.
    carrier->transform().SetPosition({0, 0, -0.1f});
    c->mouseFirstPosition = vec3(0);
    c->UpdateBrushPosition({0, 5, 0});
    EXPECT_GT(at().z, 0);
    EXPECT_EQ(slices, 0);
}

TEST_F(LatheBrushController, ASecondControllerRemovesItself) {
    Object& other = Make("other");
    // No Step follows, so the newcomer has to be gone as soon as Add returns, and the first
    // controller has to stay the singleton.
    other.Add<BrushController>();
    EXPECT_EQ(BrushController::singleton.get(), c);
    EXPECT_EQ(other.Get<BrushController>(), nullptr);
}

}  // namespace
}  // namespace whittle::test
