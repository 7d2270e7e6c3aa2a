#include "platform/physics/MeshGeometry.h"

#include "platform/render/Mesh.h"

namespace whittle {

std::shared_ptr<const MeshGeometry> MeshGeometry::From(const Mesh& mesh) {
    auto geometry = std::make_shared<MeshGeometry>();
    const auto vertexCount = static_cast<uint32_t>(mesh.vertices.size());
    const std::vector<uint32_t> triangles = mesh.AllTriangles();
    for (size_t i = 0; i + 2 < triangles.size(); i += 3) {
        // A triangle that points past the vertices would read outside them.
        if (triangles[i] >= vertexCount || triangles[i + 1] >= vertexCount || triangles[i + 2] >= vertexCount) continue;
        for (int k = 0; k < 3; ++k) geometry->indices.push_back(static_cast<int>(triangles[i + k]));
    }
    if (geometry->indices.empty()) return nullptr;
    bool first = true;
    for (const vec3& v : mesh.vertices) {
        geometry->positions.insert(geometry->positions.end(), {v.x, v.y, v.z});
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
