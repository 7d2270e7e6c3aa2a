#pragma once
#include <utility>
#include <vector>

namespace whittle {

class Collider;

// Pairs of colliders that the simulation lets pass through each other. A pair lasts while both
// colliders are in the world: one that leaves takes its pairs along.
class IgnoredPairs {
public:
    // Adds the pair, or with `ignore` false takes it out; true when that changed anything.
    bool Set(const Collider& a, const Collider& b, bool ignore);
    void Forget(const Collider& collider);
    bool empty() const { return pairs_.empty(); }

    using Pair = std::pair<const Collider*, const Collider*>;
    const std::vector<Pair>& pairs() const { return pairs_; }

private:
    std::vector<Pair> pairs_;  // few: searched straight through
};

}  // namespace whittle
