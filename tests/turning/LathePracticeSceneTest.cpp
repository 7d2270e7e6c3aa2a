/*
 * Plays the lathe's practice scene from a recorded input script and checks the end result: the
 * level part is reported complete, and the turned, shortened piece sits in the inventory strip.
 * SetUp hooks the script into the world, opens the scene and keeps a copy of the uncut vertices.
 * The test then steps frames until both results are in or time runs out, and compares the final
 * mesh with that copy.
 */
#include <algorithm>

#include "platform/paint/Paintable.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/MeshFilter.h"
#include "platform/services/ProgressionAnalytics.h"
#include "support/OpenSceneAlone.h"
#include "support/ScriptFeed.h"
#include "support/TestWorld.h"
#include "table/InventoryManager.h"
#include "turning/MeshDeformer.h"
#include "turning/WoodTurningManager.h"

namespace whittle::test {
namespace {

// The lathe's practice scene played with its input script, as `whittle --scene` opens it:
// two brushes, a cut, the parting and done.
class LathePracticeScene : public TestWorld {
protected:
    void SetUp() override {
        TestWorld::SetUp();
        // Set before the scene opens, so that the script is in place from the scene's first frame.
        world().SetInputFeed([this] { feed.Feed(); });
        OpenSceneAlone(kScene);
        // By its lathe: the farewell's dish holds a display piece of the same name that is never cut.
        piece = world().FindComponents<MeshDeformer>().front();
        // A copy, because the lathe changes the piece's mesh and the length check needs the uncut
        // shape.
        blank = piece->Get<MeshFilter>()->sharedMesh->vertices;
    }
    void TearDown() override {
        MeshDeformer::ResetStatics();
        TestWorld::TearDown();
    }
    bool LathePartCompleted() const {
        const auto& sent = ProgressionAnalytics::events();
        return std::any_of(sent.begin(), sent.end(), [](const ProgressionEvent& e) {
            return e.status == ProgressionStatus::Complete && e.text == "Level 1 Part 0";
        });
    }
    // Checks both the strip's own record and the transform parent, so a piece that is listed but
    // not yet hung under the slot does not count.
    bool InSlotZero(const Object& o) const {
        const InventoryManager& strip = *InventoryManager::singleton;
        return strip.objects[WoodTurningManager::kSlot].get() == &o &&
               o.transform().parent() == &strip.objectsPosition[WoodTurningManager::kSlot]->transform();
    }
    // Radius about the blank's own axis, x in its mesh.
    static float RadiusOf(const vec3& v) { return glm::length(vec2(v.y, v.z)); }
    // Extent along x, the blank's axis. `vertices` must not be empty, since both iterators are
    // dereferenced.
    static float LengthOf(const std::vector<vec3>& vertices) {
        auto [lo, hi] = std::minmax_element(vertices.begin(), vertices.end(),
                                            [](const vec3& a, const vec3& b) { return a.x < b.x; });
        return hi->x - lo->x;
    }

    static constexpr float kBlankRadius = 0.28f;
    static constexpr const char* kScene = "scenes/practice/lathe.json";
    ScriptFeed feed{"practice_lathe.json"};
    MeshDeformer* piece = nullptr;
    std::vector<vec3> blank;
};

TEST_F(LathePracticeScene, ThePartEndsAndSlotZeroHoldsTheTurnedPartedPiece) {
    // Holds the object itself, as the loop has to follow it into the slot. The loop gives up 4
    // seconds after the last scripted event, and the two assertions then tell which result is
    // missing.
    Object& turned = piece->object();
    while (Time::time() < feed.LastEventTime() + 4 && !(LathePartCompleted() && InSlotZero(turned))) Step();
    ASSERT_TRUE(LathePartCompleted()) << "the lathe's level part ended";
    ASSERT_TRUE(InSlotZero(turned)) << "the piece that stayed on the lathe reached slot 0";

    const std::vector<vec3>& shape = turned.Get<MeshFilter>()->sharedMesh->vertices;
    // Starts at the uncut radius, so an untouched blank fails the check below: a ring has to be
    // under 0.28 - 0.02 = 0.26. Points on the axis are skipped, as their radius of 0 would pass it
    // without any cut.
    float thinnest = kBlankRadius;
    for (const vec3& v : shape)
        if (RadiusOf(v) > 1e-4f) thinnest = std::min(thinnest, RadiusOf(v));  // end-cap centres lie on the axis
    EXPECT_LT(thinnest, kBlankRadius - 0.02f) << "the piece was turned";
    EXPECT_LT(LengthOf(shape), LengthOf(blank) - 0.05f) << "the piece was parted";
    EXPECT_GT(turned.Get<Paintable>()->changedTexels(), 0) << "the cut rings were painted";
    EXPECT_NE(turned.Get<MeshDeformer>(), nullptr) << "the piece that stays keeps its lathe";

    // A cut-off part is known by having a body and a paintable surface but no MeshDeformer, which
    // leaves out the kept piece and bodies that cannot be painted. Exactly one means the piece was
    // parted once.
    int fallen = 0;
    for (Rigidbody* body : world().FindComponents<Rigidbody>())
        if (body->object().Get<Paintable>() && !body->object().Get<MeshDeformer>()) ++fallen;
    EXPECT_EQ(fallen, 1) << "the cut-off part fell away with a body and no lathe";
}

}  // namespace
}  // namespace whittle::test
