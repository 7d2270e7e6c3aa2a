#include "turning/NeighbourTable.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <vector>

namespace whittle {
namespace {

// The vertices of finite x in the order of x (then index), with their x alongside.
struct SortedByX {
    std::vector<int32_t> order;
    std::vector<float> x;

    explicit SortedByX(std::span<const float> worldX) {
        // Sorted with their x beside them: the sort then never reaches back into worldX.
        std::vector<std::pair<float, int32_t>> keyed;
        keyed.reserve(worldX.size());
        for (size_t i = 0; i < worldX.size(); ++i)
            if (std::isfinite(worldX[i])) keyed.emplace_back(worldX[i], static_cast<int32_t>(i));
        std::sort(keyed.begin(), keyed.end());
        order.reserve(keyed.size());
        x.reserve(keyed.size());
        for (const auto& [xi, i] : keyed) {
            order.push_back(i);
            x.push_back(xi);
        }
    }
    int size() const { return static_cast<int>(order.size()); }
};

class RowBuilder {
public:
    RowBuilder(const SortedByX& sorted, float averageDistance, int columns, NativeArray2D<int32_t>& table)
        : sorted_(sorted), averageDistance_(averageDistance), columns_(columns), table_(table) {}

    // The group of equal x at sorted positions [begin, end).
    void BuildGroup(int begin, int end) {
        const float xi = sorted_.x[begin];
        if (!Within(begin, xi)) {
            for (int p = begin; p < end; ++p) StoreOwnOnly(sorted_.order[p]);
            return;
        }
        const int low = WindowStart(begin, xi);
        const int high = WindowEnd(end, xi);
        if (high - low <= columns_) {
            StoreSorted(low, high, sorted_.order[begin]);
            for (int p = begin + 1; p < end; ++p) table_.ShareRow(sorted_.order[p], sorted_.order[begin]);
            return;
        }
        overfull_ += end - begin;
        for (int p = begin; p < end; ++p) StoreNearest(p, low, high);
    }

    // How many cells BuildGroup stores for the group.
    size_t CellsOf(int begin, int end) const {
        const float xi = sorted_.x[begin];
        if (!Within(begin, xi)) return static_cast<size_t>(end - begin);
        const int window = WindowEnd(end, xi) - WindowStart(begin, xi);
        if (window <= columns_) return static_cast<size_t>(window);
        return static_cast<size_t>(end - begin) * static_cast<size_t>(columns_);
    }

    int overfull() const { return overfull_; }

private:
    bool Within(int p, float xi) const { return std::fabs(sorted_.x[p] - xi) < averageDistance_; }

    // First position before the group still within reach; reach only falls away from xi.
    int WindowStart(int groupBegin, float xi) const {
        int low = 0, high = groupBegin;
        while (low < high) {
            int mid = low + (high - low) / 2;
            if (Within(mid, xi)) high = mid;
            else low = mid + 1;
        }
        return low;
    }
    int WindowEnd(int groupEnd, float xi) const {
        int low = groupEnd, high = sorted_.size();
        while (low < high) {
            int mid = low + (high - low) / 2;
            if (Within(mid, xi)) low = mid + 1;
            else high = mid;
        }
        return low;
    }

    void StoreOwnOnly(int32_t vertex) {
        if (columns_ > 0) table_.SetRow(vertex, std::span<const int32_t>(&vertex, 1));
    }

    // The vertices at sorted positions [low, high), in index order, as the row of `vertex`.
    void StoreSorted(int low, int high, int32_t vertex) {
        FitWindow(low, high);
        table_.SetRow(vertex, row_);
    }

    // Brings row_ to the window [low, high). Windows mostly slide up by a ring or so from one row
    // to the next: the vertices that leave are taken out and those that enter merged in, in one
    // pass, instead of sorting the whole window again.
    void FitWindow(int low, int high) {
        const std::vector<int32_t>& order = sorted_.order;
        const int moved = (low - rowLow_) + (high - rowHigh_);
        const bool slides = low >= rowLow_ && high >= rowHigh_ && low <= rowHigh_ && moved <= (high - low) / 2;
        if (!slides) {
            row_.assign(order.begin() + low, order.begin() + high);
            std::sort(row_.begin(), row_.end());
        } else {
            SortedRange(rowLow_, low, leaving_);
            SortedRange(rowHigh_, high, entering_);
            kept_.resize(row_.size());
            kept_.erase(std::set_difference(row_.begin(), row_.end(), leaving_.begin(), leaving_.end(), kept_.begin()),
                        kept_.end());
            row_.resize(kept_.size() + entering_.size());
            std::merge(kept_.begin(), kept_.end(), entering_.begin(), entering_.end(), row_.begin());
        }
        rowLow_ = low;
        rowHigh_ = high;
    }

    void SortedRange(int begin, int end, std::vector<int32_t>& out) const {
        out.assign(sorted_.order.begin() + begin, sorted_.order.begin() + end);
        std::sort(out.begin(), out.end());
    }

    void StoreNearest(int p, int low, int high) {
        const float xi = sorted_.x[p];
        int left = p, right = p + 1;
        while (right - left < columns_) {
            const bool canLeft = left > low, canRight = right < high;
            bool takeLeft = canLeft;
            if (canLeft && canRight) {
                const float dl = std::fabs(sorted_.x[left - 1] - xi);
                const float dr = std::fabs(sorted_.x[right] - xi);
                takeLeft = dl < dr || (dl == dr && sorted_.order[left - 1] < sorted_.order[right]);
            }
            if (takeLeft) --left;
            else ++right;
        }
        StoreSorted(left, right, sorted_.order[p]);
    }

    const SortedByX& sorted_;
    float averageDistance_;
    int columns_;
    NativeArray2D<int32_t>& table_;
    std::vector<int32_t> row_;  // the vertices at sorted positions [rowLow_, rowHigh_), by index
    std::vector<int32_t> leaving_, entering_, kept_;
    int rowLow_ = 0;
    int rowHigh_ = 0;
    int overfull_ = 0;
};

}  // namespace

NativeArray2D<int32_t> NeighbourTable::Build(std::span<const float> worldX, float averageDistance, int columns,
                                             int* overfullRows) {
    const int n = static_cast<int>(worldX.size());
    NativeArray2D<int32_t> table(n, columns, -1, Allocator::Persistent);
    for (int i = 0; i < n; ++i)
        if (!std::isfinite(worldX[i]) && columns > 0) table.SetRow(i, std::span<const int32_t>(&i, 1));

    const SortedByX sorted(worldX);
    RowBuilder rows(sorted, averageDistance, columns, table);
    // Groups of equal x, as [begin, end) of the sorted order.
    std::vector<std::pair<int, int>> groups;
    for (int begin = 0; begin < sorted.size() && columns > 0;) {
        int end = begin + 1;
        while (end < sorted.size() && sorted.x[end] == sorted.x[begin]) ++end;
        groups.emplace_back(begin, end);
        begin = end;
    }
    size_t cells = 0;
    for (const auto& [begin, end] : groups) cells += rows.CellsOf(begin, end);
    table.Reserve(table.StoredCells() + cells);
    for (const auto& [begin, end] : groups) rows.BuildGroup(begin, end);
    if (overfullRows) *overfullRows = rows.overfull();
    table.ShrinkToFit();
    return table;
}

NativeArray2D<int32_t> NeighbourTable::BuildPairwise(std::span<const float> worldX, float averageDistance,
                                                     int columns) {
    const int n = static_cast<int>(worldX.size());
    NativeArray2D<int32_t> table(n, columns, -1, Allocator::Persistent);
    std::vector<int32_t> row;
    for (int i = 0; i < n; ++i) {
        row.clear();
        for (int k = 0; k < n && static_cast<int>(row.size()) < columns; ++k)
            if (k == i || std::fabs(worldX[k] - worldX[i]) < averageDistance) row.push_back(k);
        row.resize(static_cast<size_t>(columns), -1);
        table.SetRow(i, row);
    }
    return table;
}

}  // namespace whittle
