/*
 * Checks the mesh helpers around cutting: the texture area given to cut faces, the merging of
 * child meshes into their parent, and the pulling of vertices towards a target mesh. Most cases
 * build small cubes whose sizes and positions make the result easy to work out, step the world so
 * the components run, and then read the mesh or texture rectangle. The deformer is tested both by
 * a direct call and through a pointer press that casts a ray.
 */
#include <string>
#include <vector>

#include "cutting/Deformer.h"
#include "cutting/MeshCombiner.h"
#include "cutting/UvConfig.h"
#include "platform/core/Log.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshGenerators.h"
#include "platform/render/MeshRenderer.h"
#include "platform/slice/Sliceable.h"
#include "support/ExpectNear.h"
#include "support/TestWorld.h"

namespace whittle::test {
namespace {

// The merged child is freed at the end of its frame; this keeps the tag it went with.
class TagAtDestroy : public Component {
public:
    void OnDestroy() override { *tag = object().tag; }
    std::string* tag = nullptr;
};

class MeshHelpers : public TestWorld {
protected:
    // Adds no Sliceable or Deformer; a test adds the one it needs to the returned piece.
    Object& CubePiece(const std::string& name, vec3 size, Object* parent = nullptr) {
        Object& piece = Make(name, parent);
        piece.Add<MeshFilter>().sharedMesh = std::make_shared<Mesh>(MeshGenerators::Cube(size));
        piece.Add<MeshRenderer>();
        return piece;
    }
};

TEST_F(MeshHelpers, OneChildTakesTheWholeLeftHalfMovedRightByStartY) {
    Object& holder = Make("holder");
    holder.Add<UvConfig>().startY = 0.1f;
    auto& sliceable = CubePiece("piece", vec3(1), &holder).Add<Sliceable>();
    sliceable.infillConfigurations.resize(2);
    Step();
    // The rectangle holds x, y, width and height. Here startY moves x, not y, and both infill
    // entries have to receive the same area.
    for (const auto& infill : sliceable.infillConfigurations) ExpectNear(infill.textureRect, vec4(0.1f, 0, 0.5f, 0.5f));
}

TEST_F(MeshHelpers, AHalfHeightChildGetsAQuarterHighColumnCentredOnAQuarter) {
    Object& holder = Make("holder");
    holder.Add<UvConfig>();
    CubePiece("tall", vec3(1, 2, 1), &holder).Add<Sliceable>().infillConfigurations.resize(1);
    auto& half = CubePiece("half", vec3(1, 1, 1), &holder).Add<Sliceable>();
    half.infillConfigurations.resize(1);
    Step();
    // The tall sibling sets the full height of 2. This piece has half of it, so the height is 0.5
    // * 0.5 = 0.25, and y runs from 0.125 to 0.375, centred on 0.25.
    ExpectNear(half.infillConfigurations[0].textureRect, vec4(0.25f, 0.125f, 0.25f, 0.25f));
}

TEST_F(MeshHelpers, TheCombinerMergesOnlyAnAnimatingFirstChild) {
    Object& combiner = Make("combiner");
    combiner.Add<MeshFilter>();
    combiner.Add<MeshCombiner>();
    Object& first = CubePiece("first", vec3(1), &combiner);
    Object& second = CubePiece("second", vec3(1), &combiner);
    // The second child already has the right tag, so only the tag of the first one can be holding
    // the merge back.
    second.tag = "Animating";
    first.tag = "UpCutted";
    Step(2);
    EXPECT_EQ(combiner.transform().childCount(), 2) << "a first child of another tag blocks the merge";

    first.tag = "Animating";
    std::string mergedTag;
    first.Add<TagAtDestroy>().tag = &mergedTag;
    second.transform().SetPosition(vec3(3, 0, 0));
    Step();
    EXPECT_EQ(combiner.transform().childCount(), 1);
    EXPECT_EQ(mergedTag, "UpAdded");
    // With the first child gone, the second one has moved to the front and is merged in this
    // frame. One child is taken per frame.
    Step();
    const Mesh& merged = *combiner.Get<MeshFilter>()->sharedMesh;
    EXPECT_EQ(merged.vertices.size(), 2 * MeshGenerators::Cube(vec3(1)).vertices.size());
    EXPECT_EQ(merged.subMeshes.size(), 1u);
    // The cubes are centred at x 0 and x 3, so the merged bounds are centred at 1.5.
    EXPECT_NEAR(merged.bounds().center.x, 1.5f, 1e-5f) << "in world coordinates";
    // Missing inputs give an empty mesh, not a null pointer.
    EXPECT_TRUE(MeshCombiner::Combine(nullptr, nullptr)->vertices.empty());
}

TEST_F(MeshHelpers, TheDeformerMovesOnlyVerticesStrictlyWithinItsDistance) {
    Object& piece = Make("piece");
    auto mesh = std::make_shared<Mesh>();
    mesh->vertices = {vec3(0), vec3(1, 0, 0), vec3(0.5f, 0, 0)};
    piece.Add<MeshFilter>().sharedMesh = mesh;
    auto& deformer = piece.Add<Deformer>();
    deformer.distance = 1;
    deformer.last = std::make_shared<Mesh>();
    deformer.last->vertices = {vec3(0, 1, 0), vec3(1, 1, 0), vec3(0.5f, 1, 0)};
    Step();
    deformer.Deform(vec3(0));
    const auto& v = piece.Get<MeshFilter>()->sharedMesh->vertices;
    // The target lies one unit higher, and each vertex in range rises by 0.2 towards it. The one
    // at distance 0.5 rises as much as the one at 0, so there is no falloff.
    ExpectNear(v[0], vec3(0, 0.2f, 0));
    ExpectNear(v[1], vec3(1, 0, 0));  // exactly the distance away
    ExpectNear(v[2], vec3(0.5f, 0.2f, 0));
}

TEST_F(MeshHelpers, ARayThatHitsNothingChangesNothingAndLogsNothing) {
    Object& eye = Make("camera");
    eye.tag = "MainCamera";
    eye.Add<Camera>();
    Object& piece = CubePiece("piece", vec3(1));
    piece.transform().SetPosition(vec3(0, 0, 500));  // beyond the ray's 100 units
    auto& deformer = piece.Add<Deformer>();
    deformer.last = std::make_shared<Mesh>(MeshGenerators::Cube(vec3(2)));
    std::vector<std::string> lines;
    Log::SetSink([&lines](const std::string&, const std::string& line) { lines.push_back(line); });
    auto before = piece.Get<MeshFilter>()->sharedMesh->vertices;
    PointerDown({270, 480});
    Step(3);
    // The sink refers to the local vector, so it is removed before that vector goes out of scope.
    Log::SetSink(nullptr);
    EXPECT_EQ(piece.Get<MeshFilter>()->sharedMesh->vertices, before);
    EXPECT_TRUE(std::find(lines.begin(), lines.end(), "hit") == lines.end());
}

}  // namespace
}  // namespace whittle::test
