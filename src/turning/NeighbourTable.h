#pragma once
#include <cstdint>
#include <span>

#include "platform/jobs/NativeArray2D.h"

namespace whittle {

// The smoothing brush's neighbour table. Row i lists, in ascending order, every vertex k whose
// world x differs from vertex i's by strictly less than the average distance (i itself always),
// and reads -1 in the rest of its `columns` cells. Rows are stored without their padding, and
// vertices with the same x share one row.
class NeighbourTable {
public:
    // Sorts by x and takes each row as a window of that order. A neighbourhood larger than
    // `columns` keeps the `columns` vertices nearest in x (i itself, then the closer side
    // first, the lower index on a tie); `overfullRows` counts such rows.
    static NativeArray2D<int32_t> Build(std::span<const float> worldX, float averageDistance, int columns,
                                        int* overfullRows = nullptr);

    // The definition, scanning every pair into fully padded rows: the reference the fast build
    // is checked and measured against. An overfull row is cut after `columns` entries.
    static NativeArray2D<int32_t> BuildPairwise(std::span<const float> worldX, float averageDistance, int columns);
};

}  // namespace whittle
