#pragma once
#include <cstdint>
#include <set>
#include <utility>
#include <vector>

namespace whittle {

// The overlapping pairs that involve a trigger, by the colliders' join numbers (lower first), so a
// pair reports one enter when its overlap begins and again only after it has ended.
class TriggerPairs {
public:
    using Pair = std::pair<uint64_t, uint64_t>;

    static Pair Of(uint64_t a, uint64_t b) { return a < b ? Pair{a, b} : Pair{b, a}; }
    // Takes this step's overlaps; gives the pairs that were not overlapping before, in order.
    std::vector<Pair> Update(std::set<Pair> overlapping);
    bool Has(const Pair& pair) const { return current_.count(pair) > 0; }
    // A collider that left the physics ends its pairs.
    void Forget(uint64_t serial);

private:
    std::set<Pair> current_;
};

}  // namespace whittle
