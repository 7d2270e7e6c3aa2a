/*
 * Checks that copies of NativeArray and NativeArray2D are handles onto shared elements, which live
 * on while one handle remains. Also covers zeroed new elements, the fill value behind short rows,
 * and the length errors.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/jobs/NativeArray.h"
#include "platform/jobs/NativeArray2D.h"

namespace whittle::test {
namespace {

TEST(NativeArrayTest, CopiesAreHandlesOntoTheSameElementsUntilTheLastLetsGo) {
    NativeArray<int> a(std::vector<int>{1, 2, 3}, Allocator::Persistent);
    NativeArray<int> b = a;
    b[1] = 20;
    EXPECT_EQ(a[1], 20);
    a.Dispose();
    EXPECT_FALSE(a.IsCreated());
    EXPECT_EQ(a.Length(), 0);
    EXPECT_EQ(b.ToVector(), (std::vector<int>{1, 20, 3}));
    b.CopyFrom(std::vector<int>{4, 5, 6});
    EXPECT_EQ(b[2], 6);
    // The source must match the array's length: one value for three elements throws rather than
    // filling a part.
    EXPECT_THROW(b.CopyFrom(std::vector<int>{1}), std::length_error);
    EXPECT_EQ(NativeArray<float>(4, Allocator::Persistent).ToVector(), std::vector<float>(4, 0.0f));
    EXPECT_THROW(NativeArray<int>(-1, Allocator::Persistent), std::length_error);
}

TEST(NativeArrayTest, TwoDimensionalRowsReadTheirCellsThenTheFill) {
    NativeArray2D<int32_t> table(3, 5, -1, Allocator::Persistent);
    EXPECT_EQ(table.Rows(), 3);
    EXPECT_EQ(table.Columns(), 5);
    table.SetRow(0, std::vector<int32_t>{4, 7});
    table.SetRow(2, std::vector<int32_t>{1, 2, 3, 4, 5});
    // Row 1 now reads row 0's cells without storing them again.
    table.ShareRow(1, 0);
    const std::vector<std::vector<int32_t>> expected = {{4, 7, -1, -1, -1}, {4, 7, -1, -1, -1}, {1, 2, 3, 4, 5}};
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 5; ++c) EXPECT_EQ(table(r, c), expected[r][c]) << r << "," << c;
    // 2 cells of row 0 and 5 of row 2; the shared row and the fill add none.
    EXPECT_EQ(table.StoredCells(), 7u);
    EXPECT_THROW(table.SetRow(0, std::vector<int32_t>(6, 0)), std::length_error);
    NativeArray2D<int32_t> handle = table;
    table.Dispose();
    EXPECT_EQ(handle(2, 4), 5);
    EXPECT_EQ(NativeArray2D<int32_t>(0, 2000, -1, Allocator::Persistent).Rows(), 0);
}

}  // namespace
}  // namespace whittle::test
