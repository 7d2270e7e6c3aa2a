#pragma once
#include <optional>

#include "platform/core/Math.h"
#include "platform/render/Mesh.h"

namespace whittle {

// Cuts a mesh by a plane into the part behind the plane (first) and the part in front of it
// (second), in the mesh's own space. Crossed triangles are split with their normals, uvs and
// colours interpolated; vertices within a hair of the plane count as on it, so no sliver appears.
// Each cut is closed with flat cap faces of its own vertices, whose uvs map the cut's extent
// onto a texture rectangle.
class MeshSlicer {
public:
    struct Cap {
        int subMesh = 0;               // which sub-mesh of each piece the cap triangles join
        vec4 textureRect{0, 0, 1, 1};  // x, y, width, height in texture coordinates
    };
    struct Pieces {
        Mesh first;   // opposite the normal
        Mesh second;  // on the side the normal points to
    };

    // Nothing when the plane does not cross the mesh (or the normal is zero).
    static std::optional<Pieces> Slice(const Mesh& mesh, const vec3& point, const vec3& normal, const Cap& cap);
};

}  // namespace whittle
