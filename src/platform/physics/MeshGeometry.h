#pragma once
#include <memory>
#include <vector>

#include "platform/render/Bounds.h"

namespace whittle {

class Mesh;

// A still copy of a mesh's triangles for collision: later edits of the mesh do not reach it.
struct MeshGeometry {
    std::vector<float> positions;  // x, y, z per vertex
    std::vector<int> indices;      // three per triangle, every one in range
    Bounds bounds;

    int vertexCount() const { return static_cast<int>(positions.size() / 3); }
    int triangleCount() const { return static_cast<int>(indices.size() / 3); }

    // Null when the mesh has no whole triangle.
    static std::shared_ptr<const MeshGeometry> From(const Mesh& mesh);
    // The box round every vertex, whatever the mesh's stored bounds say.
    static Bounds BoundsOf(const Mesh& mesh);
};

}  // namespace whittle
