#pragma once
#include <cstdint>
#include <unordered_map>
#include <vector>

#include <glm/glm.hpp>

namespace whittle {

// Merges points of a cut plane that lie within a tolerance of each other, so that the seams and
// near-duplicate corners of a mesh give one cap corner and no sliver.
class PlanePointWelder {
public:
    explicit PlanePointWelder(double tolerance);

    // The id of the first point within the tolerance of p, or a new id for p.
    uint32_t Weld(const glm::dvec2& p);
    const std::vector<glm::dvec2>& points() const { return points_; }

private:
    int64_t Cell(double coordinate) const;
    uint64_t CellKey(int64_t x, int64_t y) const;

    double tolerance_;
    std::vector<glm::dvec2> points_;
    std::unordered_map<uint64_t, std::vector<uint32_t>> cells_;
};

}  // namespace whittle
