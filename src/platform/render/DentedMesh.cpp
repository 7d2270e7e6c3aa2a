/*
 * Builds an ellipsoid, optionally grooved, with one blend shape for each dent. The order matters:
 * the ribs move the vertices first, the normals are then taken from the ribbed surface, and the
 * dents push inwards along those normals. Each dent is measured from the same undented base, so
 * the shapes do not depend on one another.
 */
#include "platform/render/DentedMesh.h"

#include <cmath>
#include <map>
#include <tuple>

#include "platform/render/MeshGenerators.h"

namespace whittle {
namespace {
std::tuple<long, long, long> Key(const vec3& p) {
    // Rounds to steps of 0.00001, so seam copies that differ by float noise usually share a key:
    // 0.123456 and 0.123461 both give 12346.
    return {std::lround(p.x * 1e5f), std::lround(p.y * 1e5f), std::lround(p.z * 1e5f)};
}
}  // namespace

Mesh DentedMesh::Make(const Options& options) {
    Mesh mesh = MeshGenerators::Ellipsoid(options.radii, options.segments, options.rings);
    if (options.ribs > 0 && options.ribDepth > 0) Rib(mesh, options.ribs, options.ribDepth);
    mesh.normals = WeldedNormals(mesh);
    for (size_t k = 0; k < options.dents.size(); ++k) {
        BlendShape shape = Dent(mesh, options.dents[k], options.dentAngle, options.dentDepth);
        shape.name = "Dent" + std::to_string(k);
        mesh.blendShapes.push_back(std::move(shape));
    }
    mesh.RecalculateBounds();
    mesh.name = "Dented";
    return mesh;
}

void DentedMesh::Rib(Mesh& mesh, int ribs, float depth) {
    for (vec3& v : mesh.vertices) {
        float around = std::atan2(v.z, v.x);
        // With 8 ribs a crest lies at angle 0 and the next groove at 22.5 degrees. A whole number
        // of ribs makes the pattern meet itself where atan2 jumps from pi to -pi.
        float groove = 0.5f + 0.5f * std::cos(ribs * around);  // 1 on a rib's crest
        // A depth of 0.2 leaves 0.8 of the radius at the bottom of a groove and all of it on a
        // crest. The height y is untouched.
        float scale = 1 - depth * (1 - groove);
        v.x *= scale;
        v.z *= scale;
    }
}

BlendShape DentedMesh::Dent(const Mesh& base, const vec3& direction, float angle, float depth) {
    const vec3 centre = glm::normalize(direction);
    // Angles are compared by their cosines, so a larger value means nearer the dent's centre.
    const float reach = std::cos(glm::radians(angle));
    BlendShape shape;
    shape.deltaVertices.assign(base.vertices.size(), vec3(0));
    for (size_t i = 0; i < base.vertices.size(); ++i) {
        const vec3& v = base.vertices[i];
        float length = glm::length(v);
        // A vertex at the origin has no direction to compare and stays put.
        if (length < 1e-6f) continue;
        float along = glm::dot(v / length, centre);
        if (along <= reach) continue;
        float t = (along - reach) / (1 - reach);  // 0 at the rim, 1 at the centre
        // The smoothstep curve is flat at both ends, so the dent meets the surface without a
        // crease; halfway, at t 0.5, it pushes half the depth.
        float push = depth * t * t * (3 - 2 * t);
        shape.deltaVertices[i] = -base.normals[i] * push;
    }
    // Normals change with the surface, so they are worked out again on a dented copy and stored as
    // differences from the base.
    Mesh dented = base;
    for (size_t i = 0; i < dented.vertices.size(); ++i) dented.vertices[i] += shape.deltaVertices[i];
    std::vector<vec3> normals = WeldedNormals(dented);
    shape.deltaNormals.resize(normals.size());
    for (size_t i = 0; i < normals.size(); ++i) shape.deltaNormals[i] = normals[i] - base.normals[i];
    return shape;
}

std::vector<vec3> DentedMesh::WeldedNormals(const Mesh& mesh) {
    std::map<std::tuple<long, long, long>, vec3> sums;
    const auto triangles = mesh.AllTriangles();
    for (size_t t = 0; t + 2 < triangles.size(); t += 3) {
        const vec3 &a = mesh.vertices[triangles[t]], &b = mesh.vertices[triangles[t + 1]],
                   &c = mesh.vertices[triangles[t + 2]];
        // Left unnormalised, the cross product's length is twice the triangle's area, so larger
        // triangles weigh more in the sum.
        vec3 n = glm::cross(b - a, c - a);
        for (const vec3* p : {&a, &b, &c}) sums[Key(*p)] += n;
    }
    // A vertex that no triangle with area touches keeps the upward normal.
    std::vector<vec3> normals(mesh.vertices.size(), vec3(0, 1, 0));
    for (size_t i = 0; i < mesh.vertices.size(); ++i) {
        vec3 n = sums[Key(mesh.vertices[i])];
        float length = glm::length(n);
        if (length > 1e-12f) normals[i] = n / length;
    }
    return normals;
}

}  // namespace whittle
