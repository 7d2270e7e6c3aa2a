/*
 * Covers the mesh and material data and the components that hold them. Meshes are checked for
 * normals, triangle lists, bounds and merging; materials for what an unset property returns. The
 * component tests show the sharing rule: filters and renderers point to shared assets until an
 * object asks for its own copy, which then takes the place of the shared one on that object alone.
 */
#include <gtest/gtest.h>

#include "platform/render/Material.h"
#include "platform/render/MeshMerger.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshGenerators.h"
#include "platform/render/MeshRenderer.h"
#include "support/TestWorld.h"
#include "support/ExpectNear.h"

namespace whittle::test {
namespace {

// Two triangles meet at vertex 0: a big one facing -z and a small one facing +x.
Mesh Hinge() {
    // Each triangle gets a submesh of its own. Vertices 1 and 2 belong only to the big one, 3 and
    // 4 only to the small one.
    Mesh m;
    m.vertices = {{0, 0, 0}, {0, 4, 0}, {4, 0, 0}, {0, 0, 1}, {0, 1, 0}};
    m.SetTriangles({0, 1, 2});
    m.SetTriangles({0, 3, 4}, 1);
    return m;
}

TEST(Mesh, NormalsWeighTheFacesByTheirArea) {
    Mesh m = Hinge();
    m.RecalculateNormals();
    // Face normals (0,0,-16) and (-1,0,0)... as cross(b - a, c - a) gives them.
    vec3 big = glm::cross(m.vertices[1] - m.vertices[0], m.vertices[2] - m.vertices[0]);
    vec3 small = glm::cross(m.vertices[3] - m.vertices[0], m.vertices[4] - m.vertices[0]);
    // A cross product is as long as twice the triangle's area, so adding them unnormalized does
    // the weighting: (0, 0, -16) + (-1, 0, 0) leaves the shared normal pointing almost straight
    // along -z.
    ExpectNear(m.normals[0], glm::normalize(big + small), 1e-5f);
    ExpectNear(m.normals[2], glm::normalize(big), 1e-5f);
    ExpectNear(m.normals[3], glm::normalize(small), 1e-5f);
}

TEST(Mesh, TrianglesBoundsAndBlendShapes) {
    Mesh m = Hinge();
    EXPECT_EQ(m.AllTriangles(), (std::vector<uint32_t>{0, 1, 2, 0, 3, 4}));
    ExpectNear(m.bounds().min(), vec3(0), 1e-5f);
    ExpectNear(m.bounds().max(), vec3(4, 4, 1), 1e-5f);
    uint64_t before = m.version();
    // Without an index the call replaces submesh 0. The version has to grow with the change, but
    // by how much is left open.
    m.SetTriangles({2, 1, 0});
    EXPECT_GT(m.version(), before);
    m.blendShapes = {{"Open", {}, {}}, {"Bite", {}, {}}};
    EXPECT_EQ(m.BlendShapeIndex("Bite"), 1);
    EXPECT_EQ(m.BlendShapeIndex("Missing"), -1);
}

TEST(Material, UnsetPropertiesHaveDefaults) {
    Material m;
    EXPECT_EQ(m.color(), Color(1));
    EXPECT_EQ(m.GetFloat("_Active"), 0.0f);
    EXPECT_EQ(m.mainTexture(), nullptr);
    // Reading the float above returned a default and must not have created the property.
    EXPECT_FALSE(m.HasProperty("_Active"));
    m.SetFloat("_Active", 1);
    EXPECT_TRUE(m.HasProperty("_Active"));
}

TEST(MeshMerger, PlacesEachPartAndMergesTheSubMeshes) {
    Mesh quad = MeshGenerators::Quad(vec2(2));
    // The extra submesh makes the quad's index count 6 + 3 = 9. Three parts then give 27 indices
    // in a single submesh and 3 * 4 = 12 vertices.
    quad.subMeshes.push_back({0, 1, 2});
    mat4 moved = glm::translate(mat4(1), vec3(10, 0, 0));
    mat4 mirrored = glm::scale(mat4(1), vec3(-1, 1, 1));
    Mesh combined = MeshMerger::Combine({{&quad, mat4(1)}, {&quad, moved}, {&quad, mirrored}});
    ASSERT_EQ(combined.subMeshes.size(), 1u);
    EXPECT_EQ(combined.vertices.size(), 12u);
    EXPECT_EQ(combined.subMeshes[0].size(), 27u);
    // The parts keep their order, so the second one starts at vertex 4. Its right edge, 1 before
    // the move, sets the overall maximum of 11.
    ExpectNear(combined.vertices[4], quad.vertices[0] + vec3(10, 0, 0), 1e-5f);
    ExpectNear(combined.bounds().max(), vec3(11, 1, 0), 1e-5f);
    // The mirrored part still faces -z: its winding was flipped with the matrix.
    const auto& t = combined.subMeshes[0];
    // Index 18 is 2 * 9, the first triangle of the third part. A mirroring matrix reverses the
    // turn of a triangle, so unflipped indices would make it face +z.
    vec3 a = combined.vertices[t[18]], b = combined.vertices[t[19]], c = combined.vertices[t[20]];
    EXPECT_LT(glm::cross(b - a, c - a).z, 0);
}

using MeshComponents = TestWorld;

TEST_F(MeshComponents, OwnCopiesLeaveTheSharedAssetsAlone) {
    auto shared = std::make_shared<Mesh>(MeshGenerators::Cube());
    auto material = std::make_shared<Material>();
    Object& a = Make("A");
    Object& b = Make("B");
    for (Object* o : {&a, &b}) {
        o->Add<MeshFilter>().sharedMesh = shared;
        o->Add<MeshRenderer>().sharedMaterials = {material};
    }
    // The first call to mesh() or material() makes the copy and stores it back in the component,
    // so sharedMesh on this object now gives the copy too. The other object keeps pointing to the
    // original.
    a.Get<MeshFilter>()->mesh().vertices[0] = vec3(9);
    a.Get<MeshRenderer>()->material().SetMainColor(Color(1, 0, 0, 1));

    EXPECT_NE(shared->vertices[0], vec3(9));
    EXPECT_EQ(material->color(), Color(1));
    EXPECT_EQ(b.Get<MeshFilter>()->sharedMesh, shared);
    EXPECT_EQ(a.Get<MeshFilter>()->sharedMesh->vertices[0], vec3(9));
    Mesh* own = &a.Get<MeshFilter>()->mesh();
    EXPECT_EQ(own, a.Get<MeshFilter>()->sharedMesh.get());  // the copy is made once
}

TEST_F(MeshComponents, RendererBoundsFollowTheObject) {
    Object& o = Make("Box");
    o.Add<MeshFilter>().sharedMesh = std::make_shared<Mesh>(MeshGenerators::Cube(vec3(2, 2, 4)));
    auto& renderer = o.Add<MeshRenderer>();
    o.transform().SetPosition(vec3(5, 0, 0));
    o.transform().SetEulerAngles(vec3(0, 90, 0));
    o.transform().SetLocalScale(vec3(1, 3, 1));
    // The half sizes (1, 1, 2) are scaled first to (1, 3, 2); the quarter turn about y then swaps
    // x and z to give (2, 3, 1).
    Bounds b = renderer.bounds();
    ExpectNear(b.center, vec3(5, 0, 0), 1e-4f);
    ExpectNear(b.extents, vec3(2, 3, 1), 1e-4f);  // the long z side now lies along x
}

}  // namespace
}  // namespace whittle::test
