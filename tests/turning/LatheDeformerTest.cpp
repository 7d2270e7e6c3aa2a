#include <gtest/gtest.h>

#include <algorithm>

#include "platform/jobs/JobSystem.h"
#include "platform/render/Texture.h"
#include "platform/slice/Sliceable.h"
#include "support/TestWorld.h"
#include "turning/LatheRig.h"

namespace whittle::test {
namespace {

class LatheDeformer : public TestWorld {
protected:
    void SetUp() override {
        TestWorld::SetUp();
        MeshDeformer::ResetStatics();
        rig = std::make_unique<LatheRig>(world());
        rig->deformer->SetEnabled(true);
        Step();  // set-up
    }
    void TearDown() override {
        rig.reset();
        MeshDeformer::ResetStatics();
        TestWorld::TearDown();
    }
    void Press() { PointerDown({270, 400}); }
    void Release() { PointerUp({270, 400}); }
    int PaintedTexels() const { return rig->piece->Get<Paintable>()->changedTexels(); }

    std::unique_ptr<LatheRig> rig;
};

TEST_F(LatheDeformer, HoldingWithoutTouchingThePieceNeverCutsNorShowsTheDoneButton) {
    Press();
    StepSeconds(5);
    EXPECT_EQ(PaintedTexels(), 0);
    EXPECT_FALSE(rig->controller->Deforming);
    EXPECT_FALSE(rig->chips->emitting);
    EXPECT_FALSE(rig->doneButton->activeSelf());
}

// The brush comes from the controller's first choice; a press before it cuts nothing and aborts nothing.
TEST_F(LatheDeformer, APressBeforeAnyBrushIsChosenCutsNothing) {
    rig->deformer->brush = Ref<Object>();
    Press();
    StepSeconds(1);
    Release();
    Step();
    EXPECT_EQ(PaintedTexels(), 0);
    EXPECT_FALSE(rig->controller->Deforming);
}

TEST_F(LatheDeformer, TheFirstCutShowsTheDoneButtonThreeSecondsLaterAndOnlyOnce) {
    rig->BrushAt(0.4f);
    Press();
    Step();  // the first cutting frame
    EXPECT_TRUE(rig->controller->Deforming);
    EXPECT_GT(PaintedTexels(), 0);
    StepSeconds(3 - kFrame);
    EXPECT_FALSE(rig->doneButton->activeSelf());
    Step();
    EXPECT_TRUE(rig->doneButton->activeSelf());

    // Cutting deeper for a long while does not show it again.
    rig->doneButton->SetActive(false);
    for (int frame = 0; frame < 300; ++frame) {
        rig->BrushAt(0.39f - 0.001f * frame);
        Step();
        ASSERT_TRUE(rig->controller->Deforming) << "frame " << frame;
    }
    StepSeconds(4);
    EXPECT_FALSE(rig->doneButton->activeSelf());
}

TEST_F(LatheDeformer, ChipsStopInTheFirstStillFrameMoreThanATwentiethOfASecondAfterTheLastCut) {
    rig->BrushAt(0.4f);
    Press();
    Step();  // cuts to the brush radius at once (lerp 1): the later frames are still
    ASSERT_TRUE(rig->chips->emitting);
    Step(3);  // 0.05 s after the cut: not yet more than
    EXPECT_TRUE(rig->chips->emitting);
    EXPECT_FALSE(rig->controller->Deforming);
    Step();
    EXPECT_FALSE(rig->chips->emitting);
}

TEST_F(LatheDeformer, ANewPressDrawsItsFirstLineFromTheLastCutOfTheStrokeBefore) {
    rig->BrushAt(0.4f, -0.3f);
    Press();
    Step();
    Release();
    Step();
    EXPECT_TRUE(rig->deformer->lastPainted) << "a release keeps the last cut";
    EXPECT_TRUE(rig->chips->emitting) << "and the chips as they were";
    const vec3 lastCut = rig->deformer->lastPaint;
    EXPECT_EQ(lastCut, vec3(-0.3f, 0, -0.4f));

    const int ringOnly = PaintedTexels();
    rig->BrushAt(0.4f, 0.3f);
    Press();
    Step();
    // The line joins the two rings: far more than one more ring's texels.
    EXPECT_GT(PaintedTexels() - ringOnly, 2 * ringOnly);
    EXPECT_EQ(rig->deformer->lastPaint, vec3(0.3f, 0, -0.4f));
}

TEST_F(LatheDeformer, DisablingGivesTheCollisionMeshTheTurnedShape) {
    rig->BrushAt(0.4f);
    Press();
    Step();
    rig->deformer->SetEnabled(false);
    MeshCollider* collider = rig->piece->Get<MeshCollider>();
    ASSERT_TRUE(collider->sharedMesh);
    EXPECT_EQ(collider->sharedMesh, rig->piece->Get<MeshFilter>()->sharedMesh);
    float largest = 0;
    for (const vec3& v : collider->sharedMesh->vertices)
        if (std::abs(v.x) < 0.1f) largest = std::max(largest, glm::length(vec2(v.y, v.z)));
    EXPECT_NEAR(largest, 0.4f, 1e-4f);
}

TEST_F(LatheDeformer, ANewPieceSweepsFromFarAwayEvenWhenTheFillIsOn) {
    MeshDeformer::fill = true;
    MeshDeformer::fillPosition = vec3(1, 2, 3);
    LatheRig second(world());
    second.deformer->SetEnabled(true);
    Step();
    EXPECT_EQ(MeshDeformer::fillPosition, vec3(0, 1000, -10000));
    EXPECT_TRUE(MeshDeformer::fill);
}

TEST_F(LatheDeformer, AfterTheSmoothingBrushTheSweepStartsFromTheLastSweepingBrush) {
    rig->BrushAt(0.45f, -0.2f);
    rig->deformer->UpdateMeshParallel();
    rig->deformer->type = MeshDeformer::kSmoothingBrush;
    rig->BrushAt(0.3f, 0.4f);
    rig->deformer->UpdateMeshParallel();
    EXPECT_EQ(MeshDeformer::fillPosition, vec3(-0.2f, 0, -0.45f));
}

// The parting slice rebuilds the piece's mesh: the smoothing brush must not read a table of the old one.
TEST_F(LatheDeformer, AfterASliceTheSmoothingBrushReadsATableOfTheNewMesh) {
    Sliceable& sliceable = rig->piece->Add<Sliceable>();
    ASSERT_TRUE(sliceable.Slice({0.5f, 0, 0}, {1, 0, 0}));
    rig->deformer->type = MeshDeformer::kSmoothingBrush;
    rig->BrushAt(0.3f, 0.7f);
    rig->deformer->UpdateMeshParallel();
    EXPECT_EQ(rig->deformer->neighbourVertices.Rows(),
              static_cast<int>(rig->piece->Get<MeshFilter>()->sharedMesh->vertices.size()));
}

// What a held stroke leaves on the piece.
struct TurnedPiece {
    std::vector<vec3> vertices, normals;
    std::vector<uint8_t> paint;
};

class LargeLathe : public TestWorld {
protected:
    void TearDown() override {
        JobSystem::SetThreadCount(0);
        MeshDeformer::ResetStatics();
        TestWorld::TearDown();
    }

    // A stroke along a blank of 26,000 vertices, large enough that its ring stamps and its
    // normals are split over the threads, in a world of its own.
    TurnedPiece HoldStroke(int threads) {
        TestWorld::TearDown();
        TestWorld::SetUp();
        JobSystem::SetThreadCount(threads);
        MeshDeformer::ResetStatics();
        LatheRig rig(world(), 400, 64);
        rig.deformer->SetEnabled(true);
        Step();
        PointerDown({270, 400});
        for (int frame = 0; frame < 8; ++frame) {
            rig.BrushAt(0.42f - 0.01f * frame, -0.3f + 0.08f * frame);
            Step();
        }
        PointerUp({270, 400});
        Step();
        const Mesh& mesh = *rig.piece->Get<MeshFilter>()->sharedMesh;
        return {mesh.vertices, mesh.normals, rig.piece->Get<Paintable>()->texture().pixels()};
    }
};

TEST_F(LargeLathe, AHeldStrokeTurnsAndPaintsThePieceAlikeOnOneThreadAndOnAll) {
    const TurnedPiece one = HoldStroke(1);
    const TurnedPiece all = HoldStroke(0);
    ASSERT_TRUE(std::any_of(one.paint.begin(), one.paint.end(), [](uint8_t b) { return b != 0; }))
        << "the stroke painted";
    EXPECT_TRUE(one.vertices == all.vertices);
    EXPECT_TRUE(one.normals == all.normals);
    EXPECT_TRUE(one.paint == all.paint);
}

}  // namespace
}  // namespace whittle::test
