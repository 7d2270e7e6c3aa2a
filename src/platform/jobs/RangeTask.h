#pragma once

namespace whittle {

// One ParallelFor as the workers see it: `run(job, begin, end)` over [0, count) in chunks of
// `chunkSize` indices.
struct RangeTask {
    using RangeFunction = void (*)(const void* job, int begin, int end);

    RangeFunction run = nullptr;
    const void* job = nullptr;
    int count = 0;
    int chunkSize = 1;

    int chunkCount() const { return (count + chunkSize - 1) / chunkSize; }
};

}  // namespace whittle
