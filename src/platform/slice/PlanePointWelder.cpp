#include "platform/slice/PlanePointWelder.h"

#include <algorithm>
#include <cmath>

namespace whittle {

PlanePointWelder::PlanePointWelder(double tolerance) : tolerance_(std::max(tolerance, 1e-12)) {}

uint64_t PlanePointWelder::CellKey(int64_t x, int64_t y) const {
    return (static_cast<uint64_t>(x) << 32) ^ (static_cast<uint64_t>(y) & 0xffffffffu);
}

// Far points share the outermost cells; they are still told apart by their distance.
int64_t PlanePointWelder::Cell(double coordinate) const {
    constexpr double kOutermost = 1ll << 40;
    const double cell = std::floor(coordinate / tolerance_);
    return static_cast<int64_t>(std::isnan(cell) ? 0 : std::clamp(cell, -kOutermost, kOutermost));
}

// A grid of cells one tolerance wide: a match can only lie in the point's cell or a neighbour.
uint32_t PlanePointWelder::Weld(const glm::dvec2& p) {
    const int64_t cx = Cell(p.x);
    const int64_t cy = Cell(p.y);
    const double limit = tolerance_ * tolerance_;
    uint32_t best = UINT32_MAX;
    for (int64_t dx = -1; dx <= 1; ++dx)
        for (int64_t dy = -1; dy <= 1; ++dy) {
            auto it = cells_.find(CellKey(cx + dx, cy + dy));
            if (it == cells_.end()) continue;
            for (uint32_t id : it->second) {
                const glm::dvec2 d = points_[id] - p;
                if (d.x * d.x + d.y * d.y <= limit) best = std::min(best, id);
            }
        }
    if (best != UINT32_MAX) return best;
    const auto id = static_cast<uint32_t>(points_.size());
    points_.push_back(p);
    cells_[CellKey(cx, cy)].push_back(id);
    return id;
}

}  // namespace whittle
