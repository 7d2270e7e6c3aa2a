/*
 * Copies a mesh into flat arrays for collision and measures its box. From filters the triangles
 * first, returns null if none is left, and only then copies the vertices.
 */
#include "platform/physics/MeshGeometry.h"

#include "platform/render/Mesh.h"

namespace whittle {

std::shared_ptr<const MeshGeometry> MeshGeometry::From(const Mesh& mesh) {
    auto geometry = std::make_shared<MeshGeometry>();
    const auto vertexCount = static_cast<uint32_t>(mesh.vertices.size());
    const std::vector<uint32_t> triangles = mesh.AllTriangles();
    // Copied for every cut of a turned piece: room first, then plain writes.
    geometry->indices.reserve(triangles.size() - triangles.size() % 3);
    geometry->positions.reserve(3 * mesh.vertices.size());
    // i + 2 has to be in range too, so one or two leftover indices at the end are dropped.
    for (size_t i = 0; i + 2 < triangles.size(); i += 3) {
        // A triangle that points past the vertices would read outside them.
        if (triangles[i] >= vertexCount || triangles[i + 1] >= vertexCount || triangles[i + 2] >= vertexCount) continue;
        for (int k = 0; k < 3; ++k) geometry->indices.push_back(static_cast<int>(triangles[i + k]));
    }
    if (geometry->indices.empty()) return nullptr;
    bool first = true;
    // Vertices that no triangle uses are copied too, since leaving them out would shift the
    // indices already stored. They count toward the bounds as well, as in BoundsOf.
    for (const vec3& v : mesh.vertices) {
        geometry->positions.push_back(v.x);
        geometry->positions.push_back(v.y);
        geometry->positions.push_back(v.z);
        // Starts as a point on the first vertex, so the box spans the vertices and nothing else.
        if (first) geometry->bounds = Bounds{v, vec3(0)};
        else geometry->bounds.Encapsulate(v);
        first = false;
    }
    return geometry;
}

Bounds MeshGeometry::BoundsOf(const Mesh& mesh) {
    if (mesh.vertices.empty()) return Bounds{};
    Bounds b{mesh.vertices.front(), vec3(0)};
    for (const vec3& v : mesh.vertices) b.Encapsulate(v);
    return b;
}

}  // namespace whittle
