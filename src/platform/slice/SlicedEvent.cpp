/*
 * Keeps handlers with weak references to their owners and calls, in order of subscription, those
 * whose owner is still alive.
 */
#include "platform/slice/SlicedEvent.h"

#include <algorithm>

namespace whittle {
namespace {
// Neither ordering before the other means both share one control block, which still holds after
// the owner has expired.
bool SameOwner(const std::weak_ptr<const void>& a, const std::weak_ptr<const void>& b) {
    return !a.owner_before(b) && !b.owner_before(a);
}
}  // namespace

void SlicedEvent::Subscribe(Handler handler, std::weak_ptr<const void> owner) {
    listeners_.push_back({std::move(handler), std::move(owner)});
}

void SlicedEvent::Unsubscribe(const std::weak_ptr<const void>& owner) {
    std::erase_if(listeners_, [&](const Listener& l) { return SameOwner(l.owner, owner); });
}

// A copy of the list, so a handler may subscribe or unsubscribe while the event runs.
void SlicedEvent::Raise(const std::vector<Ref<Object>>& pieces) const {
    const std::vector<Listener> listeners = listeners_;
    for (const Listener& l : listeners)
        if (!l.owner.expired()) l.handler(pieces);
}

// Expired listeners stay in the list until unsubscribed, so they are left out here.
int SlicedEvent::listenerCount() const {
    return static_cast<int>(
        std::count_if(listeners_.begin(), listeners_.end(), [](const Listener& l) { return !l.owner.expired(); }));
}

}  // namespace whittle
