/*
 * Checks how the knife moves and cuts, how a cut piece is bent by a pull, how finished pieces are
 * handed to the strip, and how the progress bar is filled. The knife's motion is driven by queued
 * pointer events, which take effect when the world steps. Cuts, pulls and hand-overs are started
 * by calling OnTriggerEnter with a collider, so these tests do not depend on objects really
 * touching. The pulls run on as sequences, so their results are read only after further time has
 * been stepped.
 */
#include <cmath>
#include <limits>

#include "cutting/CuttingAdd.h"
#include "cutting/CuttingProgressBar.h"
#include "cutting/KnifeController.h"
#include "cutting/MeshPull.h"
#include "cutting/SliceHandler.h"
#include "flow/VibrationManager.h"
#include "platform/core/Time.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshGenerators.h"
#include "platform/slice/Sliceable.h"
#include "support/ExpectNear.h"
#include "support/TestWorld.h"
#include "table/StripFixture.h"

namespace whittle::test {
namespace {

// The knife moves along x at one unit a second, so expected distances are plain multiples of
// kFrame. The step at the end of SetUp lets the components run once before a test reads any
// position.
class Knife : public TestWorld {
protected:
    void SetUp() override {
        TestWorld::SetUp();
        Object& sparks = Make("sparks");
        knifeObject = &Make("knife");
        knifeObject->tag = "Knife";
        knife = &knifeObject->Add<KnifeController>();
        knife->particle = sparks;
        knife->speed = vec3(1, 0, 0);
        knife->ySpeed = 1;
        Step();
    }

    // The event is only queued here; the knife reacts to it in the next Step.
    void Move(vec2 p) { Input::Queue({PointerAction::Move, p}); }
    float Y() const { return knifeObject->transform().position().y; }

    Object* knifeObject = nullptr;
    KnifeController* knife = nullptr;
};

TEST_F(Knife, HeldAtThePressPointItOnlyTravelsAtSpeedCoveringSevenTenthsOfEachStep) {
    PointerDown({100, 100});
    Step();
    // The position is read after the press frame, so the difference below covers exactly one held
    // frame.
    vec3 before = knifeObject->transform().position();
    Step();
    ExpectNear(knifeObject->transform().position() - before, vec3(0.7f * float(kFrame), 0, 0));
    ExpectNear(knife->calculatedYSpeed, vec3(0));
}

TEST_F(Knife, AboveThePressPointItClimbsSteadilyAndAReleaseStopsTheClimbInThatFrame) {
    PointerDown({100, 100});
    Step();
    Move({100, 110});  // target 0.03 * 10 = 0.3, half of it is the climb
    Step();
    // No further move is queued after this reading. Equal climbs in the next two frames therefore
    // show that the climb follows the distance from the press point, not the pointer's motion
    // within a frame.
    float y1 = Y();
    Step();
    float y2 = Y();
    Step();
    EXPECT_NEAR(Y() - y2, y2 - y1, 1e-6f);
    // The climb of 0.15 a second is scaled by the same 0.7 as the forward travel, which leaves
    // 0.105 units a second.
    EXPECT_NEAR(Y() - y2, 0.7f * 0.15f * float(kFrame), 1e-6f);
    PointerUp({100, 110});
    // The release is queued but not yet processed, so this is the height before the release frame.
    // One more climbing step in that frame would fail the comparison.
    float y3 = Y();
    Step();
    EXPECT_FLOAT_EQ(Y(), y3);
}

TEST_F(Knife, TheClimbIsCappedAtTheLengthOfSpeedKeepingItsDirection) {
    PointerDown({100, 500});
    Step();
    Move({100, 100});
    Step();
    // The drag of -400 gives 0.03 * -400 = -12, and half of it is -6. The length of speed is 1, so
    // -6 is cut to -1 and the sign is kept.
    ExpectNear(knife->calculatedYSpeed, vec3(0, -1, 0));
}

TEST_F(Knife, TheSlicePointIsTheMidpointOfTheOldPositionAndTheNominalTarget) {
    vec3 before = knifeObject->transform().position();
    Step();
    // The midpoint belongs to the full step of one kFrame, which gives 0.5 * kFrame. Taken from
    // the distance really covered it would be only 0.35 * kFrame.
    ExpectNear(knife->slicePosition, before + vec3(0.5f * float(kFrame), 0, 0));
    ExpectNear(knifeObject->transform().forward(), vec3(1, 0, 0));
}

// A cube piece the knife can meet; slicing it makes a second object under the same parent.
class KnifeCuts : public Knife {
protected:
    Object& Piece(const std::string& tag) {
        Object& piece = Make("piece");
        piece.tag = tag;
        piece.Add<MeshFilter>().sharedMesh = std::make_shared<Mesh>(MeshGenerators::Cube(vec3(1)));
        piece.Add<Sliceable>();
        piece.Add<BoxCollider>().isTrigger = true;
        return piece;
    }
    // Returns how many times the piece was sliced by one contact. The slice position is set by
    // hand because the step in SetUp moved the knife, and the cut is wanted at the origin.
    int Slices(Object& piece) {
        int count = 0;
        piece.Get<Sliceable>()->OnSliced.Subscribe([&count](const auto&) { ++count; }, piece);
        knife->slicePosition = vec3(0);
        knife->OnTriggerEnter(*piece.Get<BoxCollider>());
        return count;
    }
};

TEST_F(KnifeCuts, OnlyFruitIsCutAndACutShowsTheEffect) {
    // The tags that must not be cut come first. The effect stays visible after a cut, so a fruit
    // cut earlier would make the check inside this loop fail.
    for (const char* tag : {"DownCutted", "UpCutted", "Animating", "Untagged"}) {
        EXPECT_EQ(Slices(Piece(tag)), 0) << tag;
        EXPECT_FALSE(knife->particle->activeSelf()) << tag;
    }
    EXPECT_EQ(Slices(Piece("Fruit")), 1);
    EXPECT_TRUE(knife->particle->activeSelf());
    // particleTime holds the moment at which the effect is due to end, not the time it has left.
    EXPECT_NEAR(knife->particleTime, Time::time() + knife->particleActiveTime, 1e-9);
}

TEST_F(KnifeCuts, TheHandlerTagsTheLowerPieceDownAndTheUpperUpUnderTheirParents) {
    Object& lower = Make("lower");
    Object& upper = Make("upper");
    Object& piece = Piece("Fruit");
    auto& handler = piece.Add<SliceHandler>();
    handler.parentOne = lower;
    handler.parentTwo = upper;
    knife->slicePosition = vec3(0, 0.1f, 0);
    knife->OnTriggerEnter(*piece.Get<BoxCollider>());
    ASSERT_EQ(lower.transform().childCount(), 1);
    EXPECT_EQ(lower.transform().GetChild(0)->object().tag, "DownCutted");
    // The original object lives on as the upper piece, while the lower piece is a new object and
    // is therefore looked up through its parent.
    EXPECT_EQ(piece.tag, "UpCutted");
    EXPECT_EQ(piece.transform().parent(), &upper.transform());
}

// A pull of a flat mesh with a constant curve, timed in exact binary fractions.
class Pulling : public TestWorld {
protected:
    // Steps of 0.25 add up to the duration of 1 without rounding, so a pull has exactly four
    // steps. The curve falls from 1 at distance 0 to 0 at distance 1, so vertices near x = 0 move
    // farthest.
    void SetUp() override {
        TestWorld::SetUp();
        Make("vibration").Add<VibrationManager>();
        pull = &Make("pull").Add<MeshPull>();
        pull->speed = 0.1f;
        pull->duration = 1;
        pull->deltaTime = 0.25f;
        pull->curve = AnimationCurve({{0, 1, 0, 0}, {1, 0, 0, 0}});
        piece = &Make("piece");
        piece->Add<MeshFilter>().sharedMesh = std::make_shared<Mesh>(MeshGenerators::Quad(vec2(1)));
        collider = &piece->Add<BoxCollider>();
        Step();
    }
    // Measures against the last Remember, which must have been called first because rest starts
    // out empty.
    float LiftOf(int vertex) const { return piece->Get<MeshFilter>()->sharedMesh->vertices[vertex].y - rest[vertex].y; }
    void Remember() { rest = piece->Get<MeshFilter>()->sharedMesh->vertices; }

    MeshPull* pull = nullptr;
    Object* piece = nullptr;
    BoxCollider* collider = nullptr;
    std::vector<vec3> rest;
};

TEST_F(Pulling, AnUpperPieceIsPulledUpOnlyAndEachStepAddsTheSameDisplacement) {
    Remember();
    piece->tag = "UpCutted";
    pull->OnTriggerEnter(*collider);
    EXPECT_EQ(piece->tag, "Animating");
    // The count goes down by one for an upper piece that is taken, and the count for lower pieces
    // is left alone.
    EXPECT_EQ(pull->upcutedNum, -1);
    EXPECT_EQ(pull->downCutedNum, 0);
    StepSeconds(2);
    // Four steps of 0.25 s reach the duration of 1 s; the curve at distance d from x = 0 is 1 - d.
    for (size_t i = 0; i < rest.size(); ++i) EXPECT_NEAR(LiftOf(i), 4 * 0.1f * (1 - std::abs(rest[i].x)), 1e-5f) << i;
}

TEST_F(Pulling, ALowerPieceGoesDownAndAPullOfNoDurationMovesNothing) {
    Remember();
    piece->tag = "DownCutted";
    pull->OnTriggerEnter(*collider);
    StepSeconds(2);
    EXPECT_NEAR(LiftOf(0), -4 * 0.1f * (1 - std::abs(rest[0].x)), 1e-5f);

    // The first pull has already bent the mesh, so the reference has to be taken again before the
    // second pull is measured.
    Remember();
    pull->duration = 0;
    pull->PullUp(*piece);
    StepSeconds(1);
    for (size_t i = 0; i < rest.size(); ++i) EXPECT_EQ(LiftOf(i), 0) << i;
}

// The counters only count: at the least int they stay there instead of wrapping round.
TEST_F(Pulling, TheCountersOfPiecesLeftStopAtTheLeastInt) {
    // Taking one from the least int would overflow, which is undefined behaviour for a signed
    // type, so the counters have to stop here.
    pull->upcutedNum = pull->downCutedNum = std::numeric_limits<int>::min();
    pull->PullUp(*piece);
    pull->PullDown(*piece);
    EXPECT_EQ(pull->upcutedNum, std::numeric_limits<int>::min());
    EXPECT_EQ(pull->downCutedNum, std::numeric_limits<int>::min());
}

// The pull's first step bends the piece at once; once the piece is gone its next step writes
// nothing and ends the pull, well before the pull's duration, and the volume pulls the next piece.
TEST_F(Pulling, APullWhosePieceIsGoneEndsQuietly) {
    LogCapture log;
    piece->tag = "UpCutted";
    pull->OnTriggerEnter(*collider);
    // This shared pointer keeps the mesh alive after its piece is destroyed, so that its vertices
    // and version can still be compared.
    const std::shared_ptr<Mesh> bent = piece->Get<MeshFilter>()->sharedMesh;
    const std::vector<vec3> firstStep = bent->vertices;
    const uint64_t version = bent->version();
    ASSERT_NE(firstStep, MeshGenerators::Quad(vec2(1)).vertices) << "the first step bends at once";
    ASSERT_EQ(world().sequences().count(), 1u);
    Destroy(*piece);
    StepSeconds(0.5);  // past the next step at 0.25 s, half the pull's duration
    EXPECT_EQ(world().sequences().count(), 0u);
    EXPECT_EQ(bent->version(), version);
    EXPECT_EQ(bent->vertices, firstStep);
    EXPECT_TRUE(log.warnings().empty());

    Object& next = Make("next");
    next.Add<MeshFilter>().sharedMesh = std::make_shared<Mesh>(MeshGenerators::Quad(vec2(1)));
    next.tag = "UpCutted";
    pull->OnTriggerEnter(next.Add<BoxCollider>());
    EXPECT_EQ(next.tag, "Animating");
    EXPECT_EQ(world().sequences().count(), 1u);
    // Both pieces are counted, although the first was destroyed in the middle of its pull.
    EXPECT_EQ(pull->upcutedNum, -2);
}

class Collecting : public StripFixture {};

TEST_F(Collecting, OnlyTheFirstSlotOfTheFirstPassSnapsAndAnotherPassHandsOverAgain) {
    Object& knife = Make("knife");
    knife.tag = "Knife";
    auto& knifeCollider = knife.Add<BoxCollider>();
    Object& other = Make("other");
    auto& otherCollider = other.Add<BoxCollider>();
    auto& add = Make("collect").Add<CuttingAdd>();
    add.willAdd = {3, 4};

    add.OnTriggerEnter(otherCollider);
    EXPECT_FALSE(panels[3]->activeSelf()) << "only the knife hands over";
    inventory->AddObjWithoutAnimation(0);
    const float unscrolled = inventory->contentPanel->anchoredPosition.x;
    add.OnTriggerEnter(knifeCollider);
    StepSeconds(0.6);
    EXPECT_NE(inventory->contentPanel->anchoredPosition.x, unscrolled) << "the first slot snapped";
    // Three more seconds let the first pass finish its movement. Otherwise a late scroll from that
    // pass could be taken for a snap of the second one.
    StepSeconds(3);
    float settled = inventory->contentPanel->anchoredPosition.x;
    add.OnTriggerEnter(knifeCollider);
    EXPECT_TRUE(strip->activeSelf()) << "handed over again";
    StepSeconds(0.6);
    EXPECT_EQ(inventory->contentPanel->anchoredPosition.x, settled) << "without a snap";
}

TEST_F(Knife, TheBarFillIsUnclampedOnBothSides) {
    Object& start = Make("start");
    Object& end = Make("end");
    end.transform().SetPosition(vec3(2, 0, 0));
    Object& barObject = Make("bar");
    auto& image = barObject.Add<Image>();
    auto& bar = Make("progress").Add<CuttingProgressBar>();
    bar.start = start;
    bar.end = end;
    bar.bar = &image;
    bar.brush = Make("brush");
    struct Case {
        float x, fill;
    };
    for (Case c : {Case{-1, -0.5f}, Case{1, 0.5f}, Case{5, 2.5f}}) {
        // Only x changes between the cases. The bar runs from x 0 to 2, so x = 5 gives 5 / 2 = 2.5
        // and x = -1 gives -0.5, while y and z of 3 have no effect.
        bar.brush->transform().SetPosition(vec3(c.x, 3, 3));
        Step();
        EXPECT_FLOAT_EQ(image.fillAmount, c.fill) << c.x;
    }
}

}  // namespace
}  // namespace whittle::test
