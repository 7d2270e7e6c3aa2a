/*
 * Drives a grater and its controller through strokes and checks what each grating changes: the
 * count, the spawned copy, the shown model, the height of the piece and the table's reference. A
 * grating needs three things in order: a held pointer, an arming through Activate, and a contact
 * by a collider tagged Gratable. The manager spawns the copy and hands the third one to the table,
 * while the controller moves the piece and switches its models. SetUp wires all of this by hand,
 * so a test can break one link and watch the rest.
 */
#include <limits>

#include "grating/GraterController.h"
#include "grating/GraterManager.h"
#include "platform/core/Input.h"
#include "platform/physics/SphereCollider.h"
#include "platform/render/ParticleSystem.h"
#include "support/TestWorld.h"
#include "table/TableManager.h"

namespace whittle::test {
namespace {

// A grater built in code: a straight path from x = 0 to x = 1, a piece of three models, three
// templates, and a table to hand the third grated piece to. Contacts are called directly.
class Grating : public TestWorld {
protected:
    void SetUp() override {
        TestWorld::SetUp();
        Object& pathObject = Make("path");
        path = &pathObject.Add<BezierPath>();
        path->points = {{0, 0, 0}, {0.33f, 0, 0}, {0.66f, 0, 0}, {1, 0, 0}};
        fruit = &Make("fruit");
        Object& rig = Make("controller");
        controller = &rig.Add<GraterController>();
        controller->fruit = fruit;
        for (int i = 0; i < 3; ++i) {
            Object& part = Make("part" + std::to_string(i), fruit);
            // Only the first model starts out shown; each grating then moves on to the next one.
            part.SetActive(i == 0);
            controller->parts.emplace_back(part);
        }
        controller->fruitHeigh = 0.1f;
        controller->speed = 0.01f;
        controller->path = path;
        // The offset for the current downCount is added to fruitHeigh, so after two gratings the
        // piece rides at 0.1 - 0.02 = 0.08.
        controller->down = {0, -0.01f, -0.02f, -0.03f};

        Object& burst = Make("burst");
        // The burst starts inactive so that a test can see the grating switch it on.
        burst.SetActive(false);
        Object& spot = Make("spot");
        // This turn is the base of a spawned copy's rotation as long as useRotation is off, so it
        // must differ from no turn at all to be noticed.
        spot.transform().SetEulerAngles({0, 90, 0});
        Object& templates = Make("templates");
        // The templates hang under an inactive object and are hidden through it, although each of
        // them is active itself.
        templates.SetActive(false);
        grater = &Make("grater").Add<GraterManager>();
        grater->particle = &burst.Add<ParticleSystem>();
        grater->position = &spot;
        for (int i = 0; i < 3; ++i) grater->objects.emplace_back(Make("heap" + std::to_string(i), &templates));
        grater->controller = controller;

        Object& piece = Make("piece");
        piece.tag = "Gratable";
        pieceCollider = &piece.Add<SphereCollider>();
        table = &Make("table").Add<TableManager>();
        Step();
    }

    // The step after the queued event makes the press current, so contacts called afterwards see a
    // held pointer.
    void Press(vec2 p = {270, 500}) {
        PointerDown(p);
        Step();
    }
    void Release(vec2 p = {270, 500}) {
        PointerUp(p);
        Step();
    }
    void MoveTo(vec2 p) {
        Input::Queue({PointerAction::Move, p});
        Step();
    }
    // One whole stroke: the pointer held, the activator touched, then the grater.
    void Stroke() {
        // The order matters: the contact counts only while the pointer is down and the grater is
        // armed, and the release comes last so that the next stroke begins with a new press.
        Press();
        grater->Activate();
        grater->OnTriggerEnter(*pieceCollider);
        Release();
    }
    // Gives one flag for each model in the order of parts, read from the model's own switch and
    // not from its parents.
    std::vector<bool> Shown() const {
        std::vector<bool> shown;
        for (const Ref<Object>& part : controller->parts) shown.push_back(part->activeSelf());
        return shown;
    }

    BezierPath* path = nullptr;
    Object* fruit = nullptr;
    GraterController* controller = nullptr;
    GraterManager* grater = nullptr;
    SphereCollider* pieceCollider = nullptr;
    TableManager* table = nullptr;
};

// The pointer is held and the tag is right, so the missing Activate alone must stop the grating on
// both the manager's and the controller's side.
TEST_F(Grating, AStrokeThatReachesTheGraterWithoutTheActivatorGratesNothing) {
    Press();
    grater->OnTriggerEnter(*pieceCollider);
    EXPECT_EQ(grater->objecti, 0);
    EXPECT_TRUE(controller->gratedObjects.empty());
    EXPECT_EQ(controller->downCount, 0);
}

TEST_F(Grating, AContactWhileThePointerIsUpGratesNothingAndLeavesTheGraterArmed) {
    Press();
    Release();
    grater->Activate();
    grater->OnTriggerEnter(*pieceCollider);
    EXPECT_EQ(grater->objecti, 0);
    // The refused contact must not use up the arming.
    EXPECT_TRUE(grater->activeTwo);
}

TEST_F(Grating, TwoContactsAfterOneArmingGrateOnce) {
    Press();
    grater->Activate();
    grater->OnTriggerEnter(*pieceCollider);
    // The first contact used up the arming, so this one finds activeTwo false and must change
    // nothing.
    grater->OnTriggerEnter(*pieceCollider);
    EXPECT_EQ(grater->objecti, 1);
    EXPECT_EQ(controller->gratedObjects.size(), 1u);
    EXPECT_FALSE(grater->activeTwo);
}

TEST_F(Grating, OnlyTheGratablePieceGrates) {
    // The new object does not get the Gratable tag; pointer and arming are in order, so only the
    // tag can turn this contact away.
    Object& other = Make("knife");
    auto& collider = other.Add<SphereCollider>();
    Press();
    grater->Activate();
    grater->OnTriggerEnter(collider);
    EXPECT_EQ(grater->objecti, 0);
    EXPECT_TRUE(grater->activeTwo);
}

TEST_F(Grating, ThePieceFollowsThePointerAndAPressPutsItBackAtTheMiddleAtOnce) {
    Press({270, 500});
    EXPECT_NEAR(fruit->transform().position().x, 0.5f, 1e-3f);
    EXPECT_NEAR(fruit->transform().position().y, 0.1f, 1e-5f);
    // The pointer went up by 40 since the press, and 40 * 0.01 = 0.4 on top of the middle 0.5
    // gives 0.9.
    MoveTo({270, 540});
    EXPECT_NEAR(fruit->transform().position().x, 0.9f, 1e-3f);
    // This would come to 0.5 + 200 * 0.01 = 2.5, far past the end of the path, so the position has
    // to be clamped.
    MoveTo({270, 700});
    EXPECT_NEAR(fruit->transform().position().x, 1.0f, 1e-5f) << "the path's end holds the piece";
    Release({270, 700});
    EXPECT_NEAR(fruit->transform().position().x, 1.0f, 1e-5f) << "a released piece stays where it was";
    // The press is at a quite different height from the last one, which shows that a press starts
    // from the middle wherever it lands.
    Press({270, 200});
    EXPECT_NEAR(fruit->transform().position().x, 0.5f, 1e-3f);
}

TEST_F(Grating, EqualRandomBoundsGiveAFixedTurnWhateverUseRandomRotationSays) {
    struct Case {
        const char* name;
        bool useRotation;
        bool useRandomRotation;
        quat base;
    };
    for (const Case& c : {Case{"the spot's own turn", false, false, Math::Euler(0, 90, 0)},
                          Case{"the spot's turn, random flag set", false, true, Math::Euler(0, 90, 0)},
                          Case{"the fixed turn", true, true, Math::Euler(5, 0, 0)}}) {
        SCOPED_TRACE(c.name);
        // Each case grates as a first grating again, so all of them copy the same template and
        // none reaches the handover to the table.
        grater->objecti = 0;
        grater->useRotation = c.useRotation;
        grater->rotation = {5, 0, 0};
        grater->useRandomRotation = c.useRandomRotation;
        // With both bounds equal, the random turn has one possible value, which makes the result
        // predictable.
        grater->randStart = grater->randEnd = {10, 20, 30};
        Stroke();
        quat turn = controller->gratedObjects.back()->transform().rotation();
        // The order of the product counts: the extra turn is applied within the base turn, and
        // swapping the two would give another rotation.
        quat want = c.base * Math::Euler(10, 20, 30);
        // A quaternion and its negative describe the same rotation, so only the size of the dot
        // product is compared with 1.
        EXPECT_NEAR(std::abs(glm::dot(turn, want)), 1.0f, 1e-5f);
    }
}

TEST_F(Grating, EachGratingPlaysTheBurstAndSpawnsItsOwnTemplateAtTheSpot) {
    Stroke();
    Object& copy = *controller->gratedObjects[0];
    EXPECT_EQ(copy.name, grater->objects[0]->name);
    EXPECT_NE(&copy, grater->objects[0].get());
    // The copy must not stay under the inactive parent of the templates, or it would be hidden
    // like them.
    EXPECT_TRUE(copy.activeInHierarchy());
    EXPECT_TRUE(grater->particle->object().activeSelf());
    EXPECT_TRUE(grater->particle->isPlaying());
}

TEST_F(Grating, CompleteAndTheModelSwitchFollowEachGratingWithNoModelAfterTheLast) {
    struct After {
        float complete;
        std::vector<bool> shown;
        float height;
    };
    // Each row follows one more grating: the share done out of three, the one model still shown,
    // and the height 0.1 plus the next entry of down, as in 0.1 - 0.01 = 0.09.
    std::vector<After> road = {{1 / 3.0f, {false, true, false}, 0.09f},
                               {2 / 3.0f, {false, false, true}, 0.08f},
                               {1.0f, {false, false, false}, 0.07f}};
    EXPECT_EQ(Shown(), (std::vector<bool>{true, false, false}));
    for (size_t n = 0; n < road.size(); ++n) {
        SCOPED_TRACE("after grating " + std::to_string(n + 1));
        Stroke();
        EXPECT_FLOAT_EQ(controller->complete, road[n].complete);
        EXPECT_EQ(Shown(), road[n].shown);
        // A press puts the piece back on its path, and the new height can then be read.
        Press();
        EXPECT_NEAR(fruit->transform().position().y, road[n].height, 1e-5f);
        Release();
    }
}

// A count at the largest int stays there instead of wrapping round to a negative index.
TEST_F(Grating, TheCountOfGratingsStopsAtTheLargestInt) {
    controller->downCount = std::numeric_limits<int>::max();
    // Adding 1 to the largest int would be undefined behaviour, so the count has to be checked
    // before it is raised.
    controller->Down();
    EXPECT_EQ(controller->downCount, std::numeric_limits<int>::max());
    EXPECT_EQ(Shown(), (std::vector<bool>{false, false, false}));
    Press();
    EXPECT_NEAR(fruit->transform().position().y, 0.07f, 1e-5f);  // the last height holds
    Release();
}

TEST_F(Grating, TheThirdGratedPieceNotTheFirstGoesToTheTable) {
    Stroke();
    Stroke();
    // Two gratings must leave the table's reference empty; only the third fills it.
    EXPECT_FALSE(table->beet.alive());
    Stroke();
    // The next line reads index 2, so a shorter list has to end the test here.
    ASSERT_EQ(controller->gratedObjects.size(), 3u);
    EXPECT_EQ(table->beet.get(), controller->gratedObjects[2].get());
}

// A stroke in the 1.5 s before the part ends finds no template and no height left: it grates
// nothing and reads nothing past either list.
TEST_F(Grating, AGratingAfterTheThirdFindsNothingLeftToGrate) {
    // With two heights for three gratings, the second grating already uses the last entry, and the
    // third has to stay on it: 0.1 - 0.01 = 0.09.
    controller->down = {0, -0.01f};
    for (int i = 0; i < 3; ++i) Stroke();
    Press();
    EXPECT_NEAR(fruit->transform().position().y, 0.09f, 1e-5f) << "the last height holds";
    grater->Activate();
    grater->OnTriggerEnter(*pieceCollider);
    Release();
    EXPECT_EQ(grater->objecti, 3);
    EXPECT_EQ(controller->gratedObjects.size(), 3u);
    EXPECT_EQ(controller->downCount, 3);
    EXPECT_EQ(table->beet.get(), controller->gratedObjects[2].get());
}

TEST_F(Grating, WithoutAControllerGratingsStillSpawnAndHandTheThirdToTheTable) {
    grater->controller = nullptr;
    for (int i = 0; i < 3; ++i) Stroke();
    EXPECT_EQ(grater->objecti, 3);
    EXPECT_TRUE(table->beet.alive());
    // Models are switched by the controller, so without the link the first one stays shown while
    // the manager goes on counting.
    EXPECT_EQ(Shown(), (std::vector<bool>{true, false, false}));
}

}  // namespace
}  // namespace whittle::test
