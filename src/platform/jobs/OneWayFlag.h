#pragma once
#include <atomic>

namespace whittle {

// A flag that any job index may raise and none lowers; the scheduling thread reads and clears it
// when no job runs. Reading an already raised flag first keeps its cache line shared.
class OneWayFlag {
public:
    OneWayFlag() = default;
    OneWayFlag(const OneWayFlag&) = delete;
    OneWayFlag& operator=(const OneWayFlag&) = delete;

    void Set() {
        if (!set_.load(std::memory_order_relaxed)) set_.store(true, std::memory_order_relaxed);
    }
    bool IsSet() const { return set_.load(std::memory_order_relaxed); }
    explicit operator bool() const { return IsSet(); }
    // Only between runs: ParallelFor's completion orders every Set before this.
    void Clear() { set_.store(false, std::memory_order_relaxed); }

private:
    std::atomic<bool> set_{false};
};

}  // namespace whittle
