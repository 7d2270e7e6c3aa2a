#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/Math.h"
#include "platform/render/Bounds.h"

namespace whittle {

// A blend shape: per-vertex offsets that a weight from 0 to 100 adds to the base mesh.
struct BlendShape {
    std::string name;
    std::vector<vec3> deltaVertices;
    std::vector<vec3> deltaNormals;
};

// Triangles with positions, normals, texture coordinates and colours, split into sub-meshes
// (one per material). Changing it bumps its version so the renderer uploads it again.
class Mesh {
public:
    std::string name;
    std::vector<vec3> vertices;
    std::vector<vec3> normals;
    std::vector<vec2> uv;
    std::vector<Color> colors;                     // empty: white
    std::vector<std::vector<uint32_t>> subMeshes;  // triangle lists
    std::vector<BlendShape> blendShapes;

    std::vector<uint32_t> AllTriangles() const;
    void SetTriangles(std::vector<uint32_t> triangles, int subMesh = 0);
    void RecalculateNormals();
    void RecalculateBounds();
    const Bounds& bounds() const { return bounds_; }
    int BlendShapeIndex(const std::string& shapeName) const;

    uint64_t version() const { return version_; }
    void MarkChanged() { ++version_; }

private:
    Bounds bounds_;
    uint64_t version_ = 0;
};

}  // namespace whittle
