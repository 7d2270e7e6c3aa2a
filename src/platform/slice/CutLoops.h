#pragma once
#include <cstdint>
#include <map>
#include <utility>
#include <vector>

namespace whittle {

// Collects the edges of a piece that lie on the cut plane and joins those that no neighbouring
// triangle of the same piece matches (the rim of the cut) into closed loops.
class CutLoops {
public:
    // A directed edge of a triangle between two welded plane points.
    void AddEdge(uint32_t from, uint32_t to);
    // Whether any edge is left unmatched.
    bool HasRim() const;
    // The unmatched edges joined into loops, each in the direction its triangles ran it; chains
    // that do not close are left out.
    std::vector<std::vector<uint32_t>> Loops() const;

private:
    std::vector<std::pair<uint32_t, uint32_t>> RimEdges() const;

    // (smaller, larger) -> edges run from smaller to larger minus those run back.
    std::map<std::pair<uint32_t, uint32_t>, int> balance_;
};

}  // namespace whittle
