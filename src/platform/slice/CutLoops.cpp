/*
 * Nets the directed edges between each pair of points, so that opposite runs cancel, then walks
 * what is left into closed loops. All edges have to be added before the loops are asked for. Loops
 * works on a fresh list from RimEdges and leaves the balances unchanged.
 */
#include "platform/slice/CutLoops.h"

#include <algorithm>
#include <cstdlib>

namespace whittle {

void CutLoops::AddEdge(uint32_t from, uint32_t to) {
    if (from == to) return;  // welded away: too short to bound anything
    if (from < to) ++balance_[{from, to}];
    else --balance_[{to, from}];
}

bool CutLoops::HasRim() const {
    return std::any_of(balance_.begin(), balance_.end(), [](const auto& entry) { return entry.second != 0; });
}

std::vector<std::pair<uint32_t, uint32_t>> CutLoops::RimEdges() const {
    std::vector<std::pair<uint32_t, uint32_t>> rim;
    // A net of -2 on (3, 7) gives the edge 7 to 3 twice, so repeated edges are kept.
    for (const auto& [key, net] : balance_)
        for (int i = 0; i < std::abs(net); ++i) rim.push_back(net > 0 ? key : std::make_pair(key.second, key.first));
    std::sort(rim.begin(), rim.end());
    return rim;
}

std::vector<std::vector<uint32_t>> CutLoops::Loops() const {
    const auto rim = RimEdges();  // sorted by start point, so the outgoing edges of a point are together
    std::vector<bool> used(rim.size(), false);
    auto nextUnused = [&](uint32_t from) -> int {
        // 0 is the lowest possible end point, so the search lands on the first edge leaving
        // `from`.
        auto it = std::lower_bound(rim.begin(), rim.end(), std::make_pair(from, 0u));
        for (; it != rim.end() && it->first == from; ++it) {
            const auto i = static_cast<int>(it - rim.begin());
            if (!used[i]) return i;
        }
        return -1;
    };
    std::vector<std::vector<uint32_t>> loops;
    for (size_t start = 0; start < rim.size(); ++start) {
        if (used[start]) continue;
        used[start] = true;
        std::vector<uint32_t> loop{rim[start].first};
        uint32_t at = rim[start].second;
        // Each step uses up one edge, so the walk must end. A chain that gets stuck keeps its
        // edges marked, and later starts skip them.
        while (at != rim[start].first) {
            const int edge = nextUnused(at);
            if (edge < 0) break;
            used[edge] = true;
            loop.push_back(at);
            at = rim[edge].second;
        }
        if (at == rim[start].first && loop.size() >= 3) loops.push_back(std::move(loop));
    }
    return loops;
}

}  // namespace whittle
