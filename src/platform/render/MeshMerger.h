#pragma once
#include <vector>

#include "platform/core/Math.h"
#include "platform/render/Mesh.h"

namespace whittle {

// Joins meshes, each placed by its own matrix, into one mesh with a single sub-mesh.
class MeshMerger {
public:
    struct Part {
        const Mesh* mesh = nullptr;
        mat4 transform{1};  // the part's local-to-world (or local-to-target) matrix
    };
    static Mesh Combine(const std::vector<Part>& parts);
};

}  // namespace whittle
