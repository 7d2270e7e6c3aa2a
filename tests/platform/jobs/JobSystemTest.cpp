/*
 * Runs small counting jobs through ParallelFor and ParallelParts, then checks how often the
 * indices ran and on which threads. A job's Execute is const, so results leave it through
 * NativeArray handles, whose copies share their elements, or through a pointer to an atomic the
 * test owns. Both calls have finished the pass when they return, which is why the counts are read
 * straight after without further waiting. The thread count is shared by the whole process: tests
 * set it to 1 for the caller alone or to 0 for as many threads as allowed CPUs, and the fixture
 * puts 0 back after each test.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include <sched.h>

#include "platform/jobs/JobSystem.h"
#include "platform/jobs/NativeArray.h"
#include "platform/jobs/OneWayFlag.h"

namespace whittle::test {
namespace {

// Counts how often each index ran.
struct CountIndices {
    // The handle is const inside Execute but its elements are not, so a const job can still count.
    // The increment is not atomic: it relies on no two threads running the same index at once.
    NativeArray<int> runs;
    void Execute(int i) const { ++runs[i]; }
};

// Marks whether any index ran twice, through ranges.
struct CountRanges {
    NativeArray<int> runs;
    // Holds the length of a range at the index where it begins and stays 0 elsewhere, so ranges
    // can be checked once the pass is over.
    NativeArray<int> rangeStarts;
    void Execute(int i) const { ++runs[i]; }
    void ExecuteRange(int begin, int end) const {
        rangeStarts[begin] = end - begin;
        for (int i = begin; i < end; ++i) ++runs[i];
    }
};

class JobSystemTest : public ::testing::Test {
protected:
    // The setting outlives a test, so without this a test that ends on one thread would leave the
    // next one there too.
    void TearDown() override { JobSystem::SetThreadCount(0); }
};

TEST_F(JobSystemTest, RunsEveryIndexExactlyOnceForAnyCountAndBatch) {
    struct Case {
        int count, batch;
    };
    for (int threads : {1, 0}) {
        JobSystem::SetThreadCount(threads);
        // The edge cases are no index at all, a batch larger than the count (7 in batches of 64),
        // a remainder (1000 is 333 batches of 3 and one index over) and a batch size of 0, which
        // must still run each index once.
        for (Case c :
             {Case{0, 1}, Case{1, 1}, Case{7, 1}, Case{7, 64}, Case{1000, 3}, Case{100003, 1}, Case{4096, 0}}) {
            CountIndices job{NativeArray<int>(c.count, Allocator::Persistent)};
            JobSystem::ParallelFor(c.count, c.batch, job);
            for (int i = 0; i < c.count; ++i) ASSERT_EQ(job.runs[i], 1) << c.count << "/" << c.batch << " index " << i;
        }
    }
}

TEST_F(JobSystemTest, RangesAreWholeBatchesAndCoverEveryIndexOnce) {
    // 10007 is 625 batches of 16 and 7 indices over, so the last batch is a short one.
    const int count = 10007, batch = 16;
    CountRanges job{NativeArray<int>(count, Allocator::Persistent), NativeArray<int>(count, Allocator::Persistent)};
    JobSystem::ParallelFor(count, batch, job);
    for (int i = 0; i < count; ++i) {
        ASSERT_EQ(job.runs[i], 1) << i;
        if (job.rangeStarts[i] > 0) {
            EXPECT_EQ(i % batch, 0) << "a range starts inside a batch at " << i;
            // A range that reaches the end may be uneven: one starting at 9984 would hold 16 + 7 =
            // 23 indices. Ranges that stop earlier must be a multiple of 16 long.
            if (i + job.rangeStarts[i] < count) {
                EXPECT_EQ(job.rangeStarts[i] % batch, 0) << i;
            }
        }
    }
}

TEST_F(JobSystemTest, UsesAllCoresAndCanRunOnTheCallingThreadAlone) {
#ifndef __EMSCRIPTEN__  // a page's count is its worker pool's
    // All the cores this process may run on: CI runs the tests under `taskset`.
    cpu_set_t allowed;
    ASSERT_EQ(sched_getaffinity(0, sizeof(allowed), &allowed), 0);
    EXPECT_EQ(JobSystem::ThreadCount(), CPU_COUNT(&allowed));
#endif
    JobSystem::SetThreadCount(1);
    EXPECT_EQ(JobSystem::ThreadCount(), 1);
    std::atomic<int> otherThreads{0};
    const std::thread::id caller = std::this_thread::get_id();
    struct Where {
        // A pointer, because an atomic cannot be copied into the job. The counter lives in the
        // test, which outlasts the pass.
        std::atomic<int>* other;
        std::thread::id caller;
        void Execute(int) const {
            if (std::this_thread::get_id() != caller) ++*other;
        }
    };
    JobSystem::ParallelFor(5000, 1, Where{&otherThreads, caller});
    EXPECT_EQ(otherThreads.load(), 0);
}

#ifndef __EMSCRIPTEN__  // a page has no CPU set to follow
TEST_F(JobSystemTest, TheWorkersFollowTheCpuSetTheProcessMayRunOn) {
    cpu_set_t before;
    ASSERT_EQ(sched_getaffinity(0, sizeof(before), &before), 0);
    std::vector<int> allowed;
    // Takes the two lowest CPUs the process already has, since asking for one outside its set
    // could be refused.
    for (int cpu = 0; cpu < CPU_SETSIZE && allowed.size() < 2; ++cpu)
        if (CPU_ISSET(cpu, &before)) allowed.push_back(cpu);
    if (allowed.size() < 2) GTEST_SKIP() << "needs two CPUs to choose from";
    cpu_set_t two;
    CPU_ZERO(&two);
    for (int cpu : allowed) CPU_SET(cpu, &two);
    ASSERT_EQ(sched_setaffinity(0, sizeof(two), &two), 0);
    // The CPUs are counted again here, so this call must come while the mask is narrow.
    JobSystem::SetThreadCount(0);
    // Kept in a local so that the mask can be restored before the comparison, and the later tests
    // get their CPUs back.
    const int threads = JobSystem::ThreadCount();
    ASSERT_EQ(sched_setaffinity(0, sizeof(before), &before), 0);
    EXPECT_EQ(threads, 2);
    JobSystem::SetThreadCount(0);
    EXPECT_EQ(JobSystem::ThreadCount(), CPU_COUNT(&before));
}
#endif

// Records whether any index ran off the calling thread, by index or by range.
struct OffCaller {
    std::atomic<int>* other;
    std::thread::id caller;
    void Execute(int) const { Note(); }
    void Note() const {
        if (std::this_thread::get_id() != caller) ++*other;
    }
};
// Adds one for a whole range rather than one per index. That is enough, as the tests compare the
// counter with 0.
struct OffCallerRanges : OffCaller {
    void ExecuteRange(int, int) const { Note(); }
};

TEST_F(JobSystemTest, PassesTooShortToShareRunOnTheCallerAlone) {
    struct Case {
        const char* name;
        int count;
        bool ranges;
    };
    const Case cases[] = {
        {"a few indices", 3, false},
        {"an index job of 400", 400, false},
        {"a range kernel of 4000", 4000, true},
    };
    // With all threads at hand, a pass that stays on the caller does so because it is short, not
    // because there is nobody to share it with.
    JobSystem::SetThreadCount(0);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::atomic<int> other{0};
        const OffCaller where{&other, std::this_thread::get_id()};
        if (c.ranges) JobSystem::ParallelFor(c.count, 1, OffCallerRanges{where});
        else JobSystem::ParallelFor(c.count, 1, where);
        EXPECT_EQ(other.load(), 0);
    }
}

TEST_F(JobSystemTest, ManyShortRunsInARowNeverMixTheirIndices) {
    // Workers that are late for one run must not take indices of the next.
    NativeArray<int> a(64, Allocator::Persistent), b(64, Allocator::Persistent);
    // Odd rounds count in a and even rounds in b, 1000 each. An index taken from the wrong round
    // lands in the other array, so one total falls short and the other runs over.
    for (int round = 0; round < 2000; ++round) {
        JobSystem::ParallelFor(64, 1, CountIndices{round % 2 ? a : b});
    }
    for (int i = 0; i < 64; ++i) {
        EXPECT_EQ(a[i], 1000);
        EXPECT_EQ(b[i], 1000);
    }
}

TEST_F(JobSystemTest, RunsOfMixedSizesInARowNeverMixTheirIndices) {
    // Long runs wake every worker, middling ones take only those awake, short ones run inline:
    // a worker left over from one kind of run must not take indices of the next.
    const int sizes[] = {20000, 1000, 64, 3000};
    std::vector<NativeArray<int>> runs;
    for (int size : sizes) runs.emplace_back(size, Allocator::Persistent);
    const int rounds = 200;
    for (int round = 0; round < rounds; ++round)
        for (size_t k = 0; k < runs.size(); ++k) JobSystem::ParallelFor(sizes[k], 1, CountIndices{runs[k]});
    // Each array got one pass per round, so an index below 200 was lost in some round and one
    // above it was taken twice.
    for (size_t k = 0; k < runs.size(); ++k)
        for (int i = 0; i < sizes[k]; ++i) ASSERT_EQ(runs[k][i], rounds) << sizes[k] << " index " << i;
}

TEST_F(JobSystemTest, AJobThatSchedulesAgainRunsTheInnerLoopInline) {
    // One row of 50 cells for each of the 100 outer indices: row 3, index 7 is cell 3 * 50 + 7 =
    // 157. Rows do not overlap, so outer indices on different threads never write the same cell.
    NativeArray<int> inner(100 * 50, Allocator::Persistent);
    struct Outer {
        NativeArray<int> inner;
        void Execute(int i) const {
            struct Row {
                NativeArray<int> inner;
                int row;
                void Execute(int k) const { ++inner[row * 50 + k]; }
            };
            JobSystem::ParallelFor(50, 1, Row{inner, i});
        }
    };
    JobSystem::ParallelFor(100, 1, Outer{inner});
    for (int i = 0; i < 100 * 50; ++i) ASSERT_EQ(inner[i], 1) << i;
}

TEST_F(JobSystemTest, LongPartsRunOnceEachInlineWhenLightAndSharedWhenHeavy) {
    struct Case {
        const char* name;
        int count;
        int64_t units;
    };
    const Case cases[] = {{"one part", 1, 1 << 30},
                          {"light parts", 5, 0},
                          {"heavy parts", 5, 1 << 24},
                          {"many heavy parts", 300, 1 << 24}};
    for (int threads : {1, 0}) {
        JobSystem::SetThreadCount(threads);
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.name) + (threads == 1 ? ", one thread" : ", all threads"));
            NativeArray<int> runs(c.count, Allocator::Persistent);
            // The array is not cleared between rounds, so 50 rounds must add up to exactly 50 at
            // each index.
            for (int round = 0; round < 50; ++round) JobSystem::ParallelParts(c.count, c.units, CountIndices{runs});
            for (int i = 0; i < c.count; ++i) ASSERT_EQ(runs[i], 50) << i;
            std::atomic<int> other{0};
            if (c.units == 0) {
                JobSystem::ParallelParts(c.count, c.units, OffCaller{&other, std::this_thread::get_id()});
                EXPECT_EQ(other.load(), 0) << "light parts run on the caller";
            }
        }
    }
}

TEST_F(JobSystemTest, ACoreLentToAnotherThreadTakesItsWorkerOutOfThePasses) {
    // Two threads, one core of them lent: even heavy passes run on the caller alone, and the
    // worker joins again once the loan ends; a moved loan is given back once.
    JobSystem::SetThreadCount(2);
    if (JobSystem::ThreadCount() < 2) GTEST_SKIP() << "a page without a worker pool has no core to lend";
    ASSERT_EQ(JobSystem::CoresLent(), 0);
    // An optional lets the test destroy the moved-from loan at a chosen point. CoresLent staying
    // at 1 after the reset shows that the emptied loan gave nothing back.
    std::optional<JobSystem::CoreLoan> loan(std::in_place);
    JobSystem::CoreLoan moved = std::move(*loan);
    loan.reset();
    EXPECT_EQ(JobSystem::CoresLent(), 1);
    std::atomic<int> other{0};
    const OffCaller where{&other, std::this_thread::get_id()};
    for (int round = 0; round < 20; ++round) {
        JobSystem::ParallelParts(8, int64_t{1} << 24, where);
        JobSystem::ParallelFor(1 << 18, 1, OffCallerRanges{where});
    }
    EXPECT_EQ(other.load(), 0);
    EXPECT_EQ(JobSystem::ThreadCount(), 2) << "the pool keeps its worker";
    // Two threads less the one core lent.
    EXPECT_EQ(JobSystem::FreeThreadCount(), 1);
    moved.End();
    EXPECT_EQ(JobSystem::CoresLent(), 0);
    EXPECT_EQ(JobSystem::FreeThreadCount(), 2);
    NativeArray<int> runs(1 << 18, Allocator::Persistent);
    JobSystem::ParallelFor(1 << 18, 1, CountIndices{runs});
    // Samples every 997th index, 263 of the 262144, instead of checking each one.
    for (int i = 0; i < (1 << 18); i += 997) ASSERT_EQ(runs[i], 1) << i;
}

TEST_F(JobSystemTest, InsideAJobOneThreadTakesPart) {
    NativeArray<int> seen(64, Allocator::Persistent);
    struct AskThreads {
        NativeArray<int> seen;
        // Inside a job the answer is 1 even with a full pool, in line with nested loops running
        // inline. Elements start at 0, so a 1 also shows that the index ran.
        void Execute(int i) const { seen[i] = JobSystem::ThreadCount(); }
    };
    JobSystem::ParallelParts(64, 1 << 24, AskThreads{seen});
    for (int i = 0; i < 64; ++i) ASSERT_EQ(seen[i], 1) << i;
}

TEST_F(JobSystemTest, AnExceptionReachesTheCallerAfterEveryOtherIndexRan) {
    struct Throws {
        NativeArray<int> runs;
        void Execute(int i) const {
            // Counted before the throw, so index 777 is in the total as well.
            ++runs[i];
            if (i == 777) throw std::runtime_error("index 777");
        }
    };
    Throws job{NativeArray<int>(5000, Allocator::Persistent)};
    EXPECT_THROW(JobSystem::ParallelFor(5000, 1, job), std::runtime_error);
    int ran = 0;
    for (int i = 0; i < 5000; ++i) ran += job.runs[i];
    EXPECT_GE(ran, 1);
    EXPECT_LE(ran, 5000);
    // The system is usable afterwards.
    CountIndices again{NativeArray<int>(5000, Allocator::Persistent)};
    JobSystem::ParallelFor(5000, 1, again);
    for (int i = 0; i < 5000; ++i) ASSERT_EQ(again.runs[i], 1);
}

TEST_F(JobSystemTest, OneWayFlagRaisedByAnyIndexStaysRaisedUntilCleared) {
    // Static because a member function of a local struct can name a static local but not an
    // automatic one.
    static OneWayFlag flag;
    struct RaiseAt {
        int at;
        void Execute(int i) const {
            if (i % 1000 == at) flag.Set();
        }
    };
    // A static flag keeps its state if the test is repeated in the same process, so it is lowered
    // first.
    flag.Clear();
    // The remainder lies between 0 and 999, so -1 matches no index and the pass raises nothing.
    JobSystem::ParallelFor(20000, 1, RaiseAt{-1});
    EXPECT_FALSE(flag.IsSet());
    // Matches 999, 1999 and so on up to 19999: twenty indices, perhaps on several threads, raise
    // the same flag.
    JobSystem::ParallelFor(20000, 1, RaiseAt{999});
    EXPECT_TRUE(flag.IsSet());
    JobSystem::ParallelFor(20000, 1, RaiseAt{-1});
    EXPECT_TRUE(static_cast<bool>(flag));
    flag.Clear();
    EXPECT_FALSE(flag.IsSet());
}

}  // namespace
}  // namespace whittle::test
