#pragma once
#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

namespace whittle {

// Triangulates flat polygons with holes by ear clipping. The loops index into `points` and may
// wind either way; how they nest decides their role: a loop inside an odd number of others is a
// hole in the smallest loop around it, any other loop bounds a region (islands in holes too).
// Each region's triangles wind the way its outer loop does, so a hole should wind the other way.
class PolygonTriangulator {
public:
    static std::vector<uint32_t> Triangulate(const std::vector<glm::dvec2>& points,
                                             const std::vector<std::vector<uint32_t>>& loops);
};

}  // namespace whittle
