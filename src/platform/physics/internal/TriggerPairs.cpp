/*
 * Compares a new set of pairs with the kept one, returns the additions and keeps the new set for
 * the next call.
 */
#include "platform/physics/internal/TriggerPairs.h"

#include <algorithm>
#include <iterator>

namespace whittle {

std::vector<TriggerPairs::Pair> TriggerPairs::Update(std::set<Pair> overlapping) {
    std::vector<Pair> entering;
    // Both sets are sorted, as set_difference requires: {1,2} and {1,3} against a kept {1,2} gives
    // {1,3}.
    std::set_difference(overlapping.begin(), overlapping.end(), current_.begin(), current_.end(),
                        std::back_inserter(entering));
    current_ = std::move(overlapping);
    return entering;
}

void TriggerPairs::Forget(uint64_t serial) {
    std::erase_if(current_, [serial](const Pair& p) { return p.first == serial || p.second == serial; });
}

}  // namespace whittle
