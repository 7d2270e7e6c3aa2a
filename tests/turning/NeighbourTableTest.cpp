/*
 * Checks the neighbour table, in which each row lists the vertices close to one vertex in x, in
 * rising index order, with -1 filling the rest. Build is compared with BuildPairwise on mixed
 * data, then fixed cases pin down full, lonely, empty and overfull rows. The last test goes
 * through MeshDeformer, which brings in the world matrix and the warning.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "turning/MeshDeformer.h"
#include "turning/NeighbourTable.h"

namespace whittle::test {
namespace {

constexpr int kColumns = MeshDeformer::kNeighbourColumns;

std::vector<int32_t> Row(const NativeArray2D<int32_t>& table, int row) {
    std::vector<int32_t> cells;
    for (int c = 0; c < table.Columns(); ++c) cells.push_back(table(row, c));
    return cells;
}

// The shape is compared first because the loop reads both tables by the row count of a. A failed
// ASSERT leaves just this helper, so the caller still goes on to its next distance.
void ExpectSameTable(const NativeArray2D<int32_t>& a, const NativeArray2D<int32_t>& b) {
    ASSERT_EQ(a.Rows(), b.Rows());
    ASSERT_EQ(a.Columns(), b.Columns());
    for (int r = 0; r < a.Rows(); ++r) ASSERT_EQ(Row(a, r), Row(b, r)) << "row " << r;
}

TEST(NeighbourTableTest, RowsMatchThePairwiseDefinition) {
    Random::Seed(3);
    std::vector<float> x;
    // Rings that share their x, loose vertices, and a wide spread of gaps.
    for (int ring = 0; ring < 40; ++ring)
        for (int k = 0; k < 9; ++k) x.push_back(0.1f * ring);
    for (int i = 0; i < 300; ++i) x.push_back(Random::Range(-1.0f, 5.0f));
    std::shuffle(x.begin(), x.end(), std::default_random_engine(7));
    // The two zeros compare equal but differ in their sign bit, and both builds must treat them as
    // the same x.
    x.push_back(-0.0f);
    x.push_back(0.0f);
    for (float distance : {0.1f, 0.35f, 1e-4f, 0.0f, -1.0f})
        ExpectSameTable(NeighbourTable::Build(x, distance, kColumns),
                        NeighbourTable::BuildPairwise(x, distance, kColumns));
}

TEST(NeighbourTableTest, OwnRowMinusOneFillAndAFullRow) {
    std::vector<float> x(2000, 1.0f);
    x.push_back(10.0f);  // alone
    x.push_back(1.06f);  // near the crowd but not within 0.05
    const NativeArray2D<int32_t> table = NeighbourTable::Build(x, 0.05f, kColumns);
    ASSERT_EQ(table.Rows(), 2002);
    ASSERT_EQ(table.Columns(), 2000);
    std::vector<int32_t> full(2000);
    for (int i = 0; i < 2000; ++i) full[i] = i;
    EXPECT_EQ(Row(table, 0), full) << "exactly 2000 holds no -1";
    EXPECT_EQ(Row(table, 1999), full);
    std::vector<int32_t> alone(2000, -1);
    alone[0] = 2000;
    EXPECT_EQ(Row(table, 2000), alone);
    alone[0] = 2001;
    EXPECT_EQ(Row(table, 2001), alone);
    EXPECT_LE(table.StorageBytes(), 4 * table.StoredCells() + 8 * 2002 + 64) << "no padding stored";
}

TEST(NeighbourTableTest, AnEmptyMeshHasNoRows) {
    const NativeArray2D<int32_t> table = NeighbourTable::Build({}, 0.5f, kColumns);
    EXPECT_EQ(table.Rows(), 0);
    EXPECT_EQ(table.Columns(), 2000);
}

TEST(NeighbourTableTest, AnOverfullNeighbourhoodKeepsItselfAndTheNearestInX) {
    // 2100 vertices within reach of the middle one; those at the ends are the farthest.
    std::vector<float> x;
    // The x values span about 2.1, far below the distance of 10, so each of the 2100 rows has 100
    // candidates too many.
    for (int i = 0; i < 2100; ++i) x.push_back(0.001f * static_cast<float>(i));
    int overfull = 0;
    const NativeArray2D<int32_t> table = NeighbourTable::Build(x, 10.0f, kColumns, &overfull);
    EXPECT_EQ(overfull, 2100);
    const std::vector<int32_t> middle = Row(table, 1050);
    // The 2000 cells kept for 1050 run from 50 to 2049: 1000 below, itself and 999 above. Vertices
    // 50 and 2050 are nominally equally far, and the lower index stays.
    EXPECT_EQ(middle.front(), 50);
    EXPECT_EQ(middle.back(), 2049);
    EXPECT_TRUE(std::is_sorted(middle.begin(), middle.end()));
    const std::vector<int32_t> last = Row(table, 2099);
    EXPECT_EQ(last.front(), 100);
    EXPECT_EQ(last.back(), 2099);
}

TEST(NeighbourTableTest, TheDeformerBuildsItsTableInWorldXAndWarnsOfOverfullRows) {
    std::vector<std::string> warnings;
    Log::SetSink([&](const std::string& level, const std::string& line) { warnings.push_back(line); });
    MeshDeformer lathe;
    lathe.averageDistance = 0.5f;
    const std::vector<vec3> local = {{0, 0, 0}, {0.3f, 5, 5}, {1, 0, 0}};
    // The local gap is 0.3, which is within 0.5, so a table built on local x would fail the next
    // check.
    lathe.BuildNeighbourTable(local, glm::scale(mat4(1), vec3(2, 1, 1)));
    EXPECT_EQ(Row(lathe.neighbourVertices, 0)[1], -1) << "world x 0 and 0.6 are 0.6 apart";
    EXPECT_TRUE(warnings.empty());
    lathe.BuildNeighbourTable(std::vector<vec3>(2001, vec3(0)), mat4(1));
    // The sink refers to the local vector, so it is taken out before an ASSERT can return from the
    // test.
    Log::SetSink({});
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings[0].find("2001 vertices have more than 2000 neighbours"), std::string::npos) << warnings[0];
}

}  // namespace
}  // namespace whittle::test
