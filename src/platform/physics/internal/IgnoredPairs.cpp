/*
 * Stores each unordered pair of colliders once, in address order, so that (a, b) and (b, a) find
 * the same element.
 */
#include "platform/physics/internal/IgnoredPairs.h"

#include <algorithm>

namespace whittle {
namespace {
IgnoredPairs::Pair Ordered(const Collider& a, const Collider& b) {
    // std::less gives a total order even for pointers to unrelated objects, which plain < does not
    // promise.
    return std::less<const Collider*>()(&a, &b) ? IgnoredPairs::Pair{&a, &b} : IgnoredPairs::Pair{&b, &a};
}
}  // namespace

bool IgnoredPairs::Set(const Collider& a, const Collider& b, bool ignore) {
    if (&a == &b) return false;
    const Pair pair = Ordered(a, b);
    const auto found = std::find(pairs_.begin(), pairs_.end(), pair);
    // Nothing to do when the pair is already in the wanted state.
    if (ignore == (found != pairs_.end())) return false;
    if (ignore) pairs_.push_back(pair);
    else pairs_.erase(found);
    return true;
}

void IgnoredPairs::Forget(const Collider& collider) {
    std::erase_if(pairs_, [&](const Pair& p) { return p.first == &collider || p.second == &collider; });
}

}  // namespace whittle
