/*
 * Tests cutting an object with Sliceable: a world-space plane goes into Slice, and the two halves
 * come back through the OnSliced event. The fixture builds a turned and scaled piece under a
 * turned board, and the piece's SliceRecorder stores the lists of halves it hears. Tests read
 * those lists, where index 0 is the new copy behind the plane and index 1 the object that was cut,
 * and measure the halves with Extent and SliceTestMeshes. Others cover planes that miss, repeated
 * cuts, physics, listener lifetime and infill settings read from scene JSON.
 */
#include <gtest/gtest.h>

#include "SliceTestMeshes.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Physics.h"
#include "platform/render/Material.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshGenerators.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/Registry.h"
#include "platform/scene/SceneError.h"
#include "platform/scene/SceneLoader.h"
#include "platform/slice/Sliceable.h"
#include "support/ExpectNear.h"
#include "support/TestWorld.h"

namespace whittle {

// Something a slice must carry over to the copy with its fields.
class SliceProbe : public Component {
public:
    float speed = 0;
    Ref<Object> target;
};
WHITTLE_COMPONENT(SliceProbe) { type.Field("speed", &SliceProbe::speed).Field("target", &SliceProbe::target); }

// Records the slices of its own object, subscribed while enabled, as a game handler would be.
class SliceRecorder : public Component {
public:
    void OnEnable() override {
        // The handler captures this, so it must not outlive the recorder; the token ties the
        // subscription to it and is also the key by which OnDisable removes it.
        Get<Sliceable>()->OnSliced.Subscribe([this](const std::vector<Ref<Object>>& p) { slices.push_back(p); },
                                             token());
    }
    void OnDisable() override { Get<Sliceable>()->OnSliced.Unsubscribe(token()); }
    std::vector<std::vector<Ref<Object>>> slices;
};
WHITTLE_COMPONENT(SliceRecorder) {}

namespace test {
namespace {

// The board is moved and turned, and the piece is turned and scaled unevenly, so a world-space
// plane differs from the same plane in mesh space. A slice that mixed up the two spaces would fail
// the Extent checks.
class Slicing : public TestWorld {
protected:
    void SetUp() override {
        TestWorld::SetUp();
        body->SetMainColor(Color(0.8f, 0.4f, 0.1f, 1));
        infill->SetMainColor(Color(1, 0.9f, 0.6f, 1));
        board = &Make("Board");
        board->transform().SetPosition(vec3(1, 2, 3));
        board->transform().SetRotation(Math::Euler(0, 40, 0));
        piece = &MakePiece();
    }

    // May be called again for a fresh, uncut piece; it stands in the same place under the board as
    // the earlier ones.
    Object& MakePiece() {
        Object* piece = &Make("Piece", board);
        piece->tag = "Fruit";
        piece->layer = "Parts";
        piece->transform().SetLocalPosition(vec3(0.5f, 0, -0.25f));
        piece->transform().SetLocalRotation(Math::Euler(20, 10, 5));
        piece->transform().SetLocalScale(vec3(1, 1.5f, 1));
        piece->Add<MeshFilter>().sharedMesh = std::make_shared<Mesh>(MeshGenerators::Sphere(0.5f, 32, 24));
        piece->Add<MeshRenderer>().sharedMaterials = {body};
        // The rect is x, y, width, height: cap uvs must fall in u from 0.5 to 0.5 + 0.25 = 0.75,
        // the range tested after a slice.
        piece->Add<Sliceable>().infillConfigurations = {{infill, vec4(0.5f, 0, 0.25f, 0.5f)}};
        piece->Add<BoxCollider>();
        SliceProbe& probe = piece->Add<SliceProbe>();
        probe.speed = 3.5f;
        probe.target = board;
        // Comes after Sliceable, because SliceRecorder::OnEnable dereferences that component
        // without checking for it.
        piece->Add<SliceRecorder>();
        Make("Seed", piece);
        return *piece;
    }

    static Sliceable& SliceableOf(Object& o) { return *o.Get<Sliceable>(); }
    static SliceRecorder& RecorderOf(Object& o) { return *o.Get<SliceRecorder>(); }
    static const Mesh& MeshOf(const Object& o) { return *o.Get<MeshFilter>()->sharedMesh; }

    // How far the piece's points lie in front of the world plane: [lowest, highest].
    static std::pair<float, float> Extent(const Object& o, const vec3& point, const vec3& normal) {
        const mat4 toWorld = o.transform().localToWorldMatrix();
        // Start beyond any real distance so that the first vertex replaces both. A mesh without
        // vertices returns [1e9, -1e9].
        float low = 1e9f, high = -1e9f;
        for (const vec3& v : MeshOf(o).vertices) {
            // The normal is normalized here, so callers may pass any length and d is still a
            // signed distance in world units, negative behind the plane.
            const float d = glm::dot(vec3(toWorld * vec4(v, 1)) - point, glm::normalize(normal));
            low = std::min(low, d);
            high = std::max(high, d);
        }
        return {low, high};
    }

    std::shared_ptr<Material> body = std::make_shared<Material>(), infill = std::make_shared<Material>();
    Object* board = nullptr;
    Object* piece = nullptr;
};

// The original stays as the piece the normal points to, changed in place; the piece behind the
// plane is a copy of the original as it was, beside it, with every component and field.
TEST_F(Slicing, TheOriginalBecomesTheSecondPieceAndACopyTheFirst) {
    Step();
    const Mesh* own = &piece->Get<MeshFilter>()->mesh();
    // Volumes are taken in mesh space for the whole and for both halves, so the piece's scale of
    // 1.5 does not affect the comparison of their sum.
    const double whole = SliceTestMeshes::Volume(*own);
    // The normal is about 1.06 long and the point is off centre, so the slice must cope with a
    // normal that is not of unit length and with unequal halves.
    const vec3 point = piece->transform().position() + vec3(0.05f, 0.1f, 0), normal(0.3f, 1, -0.2f);
    ASSERT_TRUE(SliceableOf(*piece).Slice(point, normal));

    auto& slices = RecorderOf(*piece).slices;
    ASSERT_EQ(slices.size(), 1u) << "raised before Slice returned";
    ASSERT_EQ(slices[0].size(), 2u);
    Object& first = *slices[0][0];
    EXPECT_EQ(slices[0][1].get(), piece);
    EXPECT_NE(&first, piece);
    EXPECT_EQ(&piece->Get<MeshFilter>()->mesh(), own) << "the mesh object itself was refilled";

    EXPECT_LE(Extent(first, point, normal).second, 1e-4f);
    EXPECT_GE(Extent(*piece, point, normal).first, -1e-4f);
    EXPECT_NEAR(SliceTestMeshes::Volume(MeshOf(first)) + SliceTestMeshes::Volume(MeshOf(*piece)), whole, whole * 1e-3);
    // No open edges means that the caps fill the cut completely and wind the same way as the skin
    // around them.
    EXPECT_TRUE(SliceTestMeshes::OpenEdges(MeshOf(first)).empty());
    EXPECT_TRUE(SliceTestMeshes::OpenEdges(MeshOf(*piece)).empty());

    EXPECT_EQ(first.transform().parent(), &board->transform());
    ExpectNear(first.transform().localPosition(), piece->transform().localPosition(), 1e-6f);
    EXPECT_LT(Math::Angle(first.transform().localRotation(), piece->transform().localRotation()), 1e-3f);
    ExpectNear(first.transform().localScale(), vec3(1, 1.5f, 1), 1e-6f);
    EXPECT_EQ(first.tag, "Fruit");
    EXPECT_EQ(first.layer, "Parts");
    ASSERT_EQ(first.transform().childCount(), 1);
    EXPECT_EQ(first.transform().GetChild(0)->object().name, "Seed");
    ASSERT_NE(first.Get<SliceProbe>(), nullptr);
    EXPECT_EQ(first.Get<SliceProbe>()->speed, 3.5f);
    // The board lies outside the copied object, so the copy must point at that same board and not
    // at a duplicate.
    EXPECT_EQ(first.Get<SliceProbe>()->target.get(), board);
    ASSERT_EQ(SliceableOf(first).infillConfigurations.size(), 1u);
    EXPECT_EQ(SliceableOf(first).infillConfigurations[0].material, infill);
    EXPECT_EQ(SliceableOf(first).infillConfigurations[0].textureRect, vec4(0.5f, 0, 0.25f, 0.5f));
    // The copy has a recorder of its own, but the slice was raised on the original, so the copy
    // has heard nothing.
    EXPECT_TRUE(RecorderOf(first).slices.empty());

    for (Object* p : {&first, piece}) {
        // Material slots follow sub-meshes: the skin stays at index 0 with body, and the caps go
        // to index 1 with infill.
        EXPECT_EQ(p->Get<MeshRenderer>()->sharedMaterials, (std::vector<std::shared_ptr<Material>>{body, infill}));
        ASSERT_EQ(MeshOf(*p).subMeshes.size(), 2u);
        for (uint32_t i : MeshOf(*p).subMeshes[1]) {
            EXPECT_GE(MeshOf(*p).uv[i].x, 0.5f - 1e-6f);
            EXPECT_LE(MeshOf(*p).uv[i].x, 0.75f + 1e-6f);
        }
        const Bounds fitted = MeshOf(*p).bounds();
        ExpectNear(p->Get<BoxCollider>()->size, fitted.size(), 1e-5f);
        ExpectNear(p->Get<BoxCollider>()->center, fitted.center, 1e-5f);
    }
}

// The first piece is always the one behind the normal, whichever way the normal points.
TEST_F(Slicing, TheFirstPieceLiesOppositeTheNormal) {
    // The first two normals describe the same kind of plane from opposite sides, so the halves
    // must swap roles between them; the third is tilted and not of unit length.
    for (const vec3 normal : {vec3(0, 1, 0), vec3(0, -1, 0), vec3(1, 0, 0.5f)}) {
        SCOPED_TRACE(testing::Message() << normal.x << "," << normal.y << "," << normal.z);
        Object* piece = &MakePiece();
        const vec3 point = piece->transform().position();
        ASSERT_TRUE(SliceableOf(*piece).Slice(point, normal));
        const auto& pieces = RecorderOf(*piece).slices.at(0);
        EXPECT_LE(Extent(*pieces[0], point, normal).second, 1e-4f);
        EXPECT_GE(Extent(*pieces[1], point, normal).first, -1e-4f);
        // An empty half would pass the two checks above, since Extent gives it [1e9, -1e9]. These
        // two fail it, and they also fail a half that is a mere sliver.
        EXPECT_LT(Extent(*pieces[0], point, normal).first, -0.1f);
        EXPECT_GT(Extent(*pieces[1], point, normal).second, 0.1f);
    }
}

// The sphere reaches at most 0.5 * 1.5 = 0.75 from its centre, so a plane 2 above it cannot touch
// it. The mesh version and the object count are taken beforehand to show that a failed slice
// leaves both alone.
TEST_F(Slicing, APlaneThatMissesDoesNothing) {
    Step();
    const uint64_t version = MeshOf(*piece).version();
    const size_t objects = world().objects().size();
    EXPECT_FALSE(SliceableOf(*piece).Slice(piece->transform().position() + vec3(0, 2, 0), vec3(0, 1, 0)));
    EXPECT_TRUE(RecorderOf(*piece).slices.empty());
    EXPECT_EQ(MeshOf(*piece).version(), version);
    EXPECT_EQ(world().objects().size(), objects);
    EXPECT_EQ(piece->Get<MeshRenderer>()->sharedMaterials.size(), 1u);
}

// Each piece carries its own slicing component and handler, so it can be cut again; its caps
// join the infill sub-mesh it already has.
TEST_F(Slicing, APieceOfAPieceSlicesAgain) {
    const vec3 centre = piece->transform().position();
    ASSERT_TRUE(SliceableOf(*piece).Slice(centre, vec3(1, 0, 0)));
    Object& first = *RecorderOf(*piece).slices.at(0)[0];
    Step();
    const double before = SliceTestMeshes::Volume(MeshOf(first));
    // This plane crosses the cap left by the first cut, so the new cap has to join the old one
    // without leaving open edges.
    ASSERT_TRUE(SliceableOf(first).Slice(centre + vec3(0, 0.1f, 0), vec3(0.2f, 1, 0)));
    ASSERT_EQ(RecorderOf(first).slices.size(), 1u);
    EXPECT_EQ(RecorderOf(*piece).slices.size(), 1u) << "the original's handler hears only its own slices";
    const auto& pieces = RecorderOf(first).slices[0];
    EXPECT_EQ(pieces[1].get(), &first);
    EXPECT_NEAR(SliceTestMeshes::Volume(MeshOf(*pieces[0])) + SliceTestMeshes::Volume(MeshOf(*pieces[1])), before,
                before * 1e-3);
    for (const Ref<Object>& p : pieces) {
        // Still two, as after one cut: a second infill slot or a third sub-mesh would mean the
        // caps were not merged.
        EXPECT_EQ(p->Get<MeshRenderer>()->sharedMaterials.size(), 2u);
        EXPECT_EQ(MeshOf(*p).subMeshes.size(), 2u);
        EXPECT_TRUE(SliceTestMeshes::OpenEdges(MeshOf(*p)).empty());
    }
    EXPECT_EQ(world().objects().size(), 1u + 3 * 2) << "board, and three pieces with a seed each";
}

// Both pieces' colliders are fitted to their halves and take part in physics from the next step.
TEST_F(Slicing, FittedCollidersOfBothPiecesAreHit) {
    Object& ball = Make("Ball");
    ball.Add<MeshFilter>().sharedMesh = std::make_shared<Mesh>(MeshGenerators::Sphere(0.5f));
    ball.Add<BoxCollider>();
    ball.Add<Sliceable>();
    Step();
    std::vector<Ref<Object>> pieces;
    ball.Get<Sliceable>()->OnSliced.Subscribe([&](const std::vector<Ref<Object>>& p) { pieces = p; }, ball.token());
    ASSERT_TRUE(ball.Get<Sliceable>()->Slice(vec3(0), vec3(1, 0, 0)));
    Step();
    // Rays run along +z, one through each half. They meet the box face at z = -0.5; the sphere's
    // own surface at x = 0.3 would be at z = -0.4. Checking which object is hit shows that neither
    // collider still covers the other half.
    for (const auto& [x, piece] : {std::pair{-0.3f, pieces.at(0)}, std::pair{0.3f, pieces.at(1)}}) {
        RaycastHit hit;
        ASSERT_TRUE(Physics::Raycast(Ray{vec3(x, 0, -5), vec3(0, 0, 1)}, hit));
        EXPECT_EQ(hit.object(), piece.get()) << x;
        EXPECT_NEAR(hit.point.z, -0.5f, 1e-3f);
    }
    RaycastHit hit;
    EXPECT_FALSE(Physics::Raycast(Ray{vec3(0.55f, 0, -5), vec3(0, 0, 1)}, hit)) << "no collider beyond the pieces";
}

// A listener whose owner is gone hears nothing.
TEST_F(Slicing, GoneListenersAreSkipped) {
    int heard = 0;
    {
        auto owner = std::make_shared<char>(0);
        SliceableOf(*piece).OnSliced.Subscribe([&](const std::vector<Ref<Object>>&) { ++heard; }, owner);
        // Two listeners are the recorder that MakePiece added and this one. The event must not
        // keep owner alive, or the count would not fall back to one after the block.
        EXPECT_EQ(SliceableOf(*piece).OnSliced.listenerCount(), 2);
    }
    EXPECT_EQ(SliceableOf(*piece).OnSliced.listenerCount(), 1);
    ASSERT_TRUE(SliceableOf(*piece).Slice(piece->transform().position(), vec3(0, 1, 0)));
    EXPECT_EQ(heard, 0);
}

TEST_F(Slicing, SceneFilesGiveInfillConfigurations) {
    using json = nlohmann::json;
    // Wraps the given JSON in a scene of one object, stages and commits it, and returns a copy of
    // the configurations read. Malformed input is expected to surface as a SceneError.
    auto load = [&](json infill) {
        SceneLoader loader(world());
        auto roots = loader.StageJson(
            {{"objects", {{{"id", "p"}, {"components", {{{"type", "Sliceable"}, {"infillConfigurations", infill}}}}}}}},
            "level.json");
        world().Commit(roots);
        return roots.at(0)->Get<Sliceable>()->infillConfigurations;
    };
    auto read = load({{{"material", {{"color", {1, 0, 0, 1}}}}, {"textureRect", {0.1, 0.2, 0.3, 0.4}}}});
    ASSERT_EQ(read.size(), 1u);
    EXPECT_EQ(read[0].material->color(), Color(1, 0, 0, 1));
    ExpectNear(vec3(read[0].textureRect), vec3(0.1f, 0.2f, 0.3f));
    try {
        // Three numbers where the rect takes four; the message must name the path to the field,
        // including the index of the configuration.
        load({{{"textureRect", {0, 0, 1}}}});
        FAIL() << "loaded";
    } catch (const SceneError& e) {
        EXPECT_NE(std::string(e.what()).find("/infillConfigurations/0/textureRect"), std::string::npos) << e.what();
    }
    try {
        // An unknown key has to be reported by name, so that a misspelled setting is not silently
        // ignored.
        load({{{"colour", 1}}});
        FAIL() << "loaded";
    } catch (const SceneError& e) {
        EXPECT_NE(std::string(e.what()).find("colour"), std::string::npos) << e.what();
    }
}

}  // namespace
}  // namespace test
}  // namespace whittle

namespace whittle::test {
namespace {

// A piece with neither materials nor infill configurations: the caps share its first sub-mesh.
TEST_F(Slicing, APieceWithoutMaterialsOrInfillIsCutWithoutACapMaterial) {
    piece->Get<MeshRenderer>()->sharedMaterials.clear();
    SliceableOf(*piece).infillConfigurations.clear();
    Step();
    ASSERT_TRUE(SliceableOf(*piece).Slice(piece->transform().position(), vec3(0, 1, 0)));
    // With no infill configured the slice must not add a slot for the caps, not even an empty one.
    EXPECT_TRUE(piece->Get<MeshRenderer>()->sharedMaterials.empty());
    ASSERT_EQ(RecorderOf(*piece).slices.size(), 1u);
    const Object& first = *RecorderOf(*piece).slices[0][0];
    EXPECT_TRUE(SliceTestMeshes::OpenEdges(MeshOf(first)).empty());
    EXPECT_TRUE(SliceTestMeshes::OpenEdges(MeshOf(*piece)).empty());
    Step();
}

}  // namespace
}  // namespace whittle::test
