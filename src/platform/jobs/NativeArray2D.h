#pragma once
#include <cassert>
#include <cstdint>
#include <limits>
#include <memory>
#include <span>
#include <stdexcept>
#include <vector>

#include "platform/jobs/Allocator.h"

namespace whittle {

// A rows x columns array in which every cell past a row's stored leading cells reads as the
// fill value, so rows padded with a marker cost only what they hold; rows with the same
// content may share one stored copy. Copies are handles onto the same cells, as with
// NativeArray. Rows are stored before the array is handed to a job; jobs only read.
template <class T>
class NativeArray2D {
public:
    NativeArray2D() = default;
    NativeArray2D(int rows, int columns, T fill, Allocator allocator) : storage_(std::make_shared<Storage>()) {
        if (rows < 0 || columns < 0) throw std::length_error("NativeArray2D: negative size");
        storage_->columns = columns;
        storage_->fill = fill;
        storage_->rows.resize(static_cast<size_t>(rows));
    }

    bool IsCreated() const { return storage_ != nullptr; }
    int Rows() const { return storage_ ? static_cast<int>(storage_->rows.size()) : 0; }
    int Columns() const { return storage_ ? storage_->columns : 0; }
    T Fill() const { return storage_->fill; }

    T operator()(int row, int column) const {
        assert(column >= 0 && column < Columns());
        const RowCells& r = storage_->rows[static_cast<size_t>(row)];
        return static_cast<uint32_t>(column) < r.length ? storage_->cells[r.start + column] : storage_->fill;
    }
    // The row's stored leading cells; the cells after them read as the fill value.
    std::span<const T> StoredRow(int row) const {
        const RowCells& r = storage_->rows[static_cast<size_t>(row)];
        return {storage_->cells.data() + r.start, r.length};
    }

    // Stores the leading cells of a row, once per row.
    void SetRow(int row, std::span<const T> leading) {
        if (leading.size() > static_cast<size_t>(Columns()))
            throw std::length_error("NativeArray2D::SetRow: more cells than columns");
        std::vector<T>& cells = storage_->cells;
        if (cells.size() + leading.size() > std::numeric_limits<uint32_t>::max())
            throw std::length_error("NativeArray2D: too many stored cells");
        RowCells& r = storage_->rows[static_cast<size_t>(row)];
        r.start = static_cast<uint32_t>(cells.size());
        r.length = static_cast<uint32_t>(leading.size());
        cells.insert(cells.end(), leading.begin(), leading.end());
    }
    // Row `row` reads exactly as row `same` does.
    void ShareRow(int row, int same) {
        storage_->rows[static_cast<size_t>(row)] = storage_->rows[static_cast<size_t>(same)];
    }

    // Room for this many stored cells, so storing rows does not copy the ones before again.
    void Reserve(size_t cells) {
        if (storage_) storage_->cells.reserve(cells);
    }
    // Gives back storage reserved for rows that were never stored.
    void ShrinkToFit() {
        if (storage_) storage_->cells.shrink_to_fit();
    }

    size_t StoredCells() const { return storage_ ? storage_->cells.size() : 0; }
    size_t StorageBytes() const {
        return storage_ ? storage_->cells.capacity() * sizeof(T) + storage_->rows.capacity() * sizeof(RowCells) : 0;
    }

    void Dispose() { storage_.reset(); }

private:
    struct RowCells {
        uint32_t start = 0;
        uint32_t length = 0;
    };
    struct Storage {
        std::vector<T> cells;
        std::vector<RowCells> rows;
        int columns = 0;
        T fill{};
    };

    std::shared_ptr<Storage> storage_;
};

}  // namespace whittle
