#pragma once
#include <algorithm>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "platform/core/Lifetime.h"

namespace whittle {

// Listeners held weakly: each is tied to its owner's lifetime (a component passes itself), so one
// whose owner is gone is skipped and never keeps it alive. A listener without an owner lives as
// long as the event.
template <class... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;

    void Subscribe(Handler handler) { listeners_.push_back({std::move(handler), {}, false}); }
    void Subscribe(Handler handler, std::weak_ptr<const void> owner) {
        DropGone();
        listeners_.push_back({std::move(handler), std::move(owner), true});
    }
    void Subscribe(Handler handler, const Lifetime& owner) { Subscribe(std::move(handler), owner.token()); }

    void Unsubscribe(const std::weak_ptr<const void>& owner) {
        std::erase_if(listeners_, [&](const Listener& l) { return l.owned && SameOwner(l.owner, owner); });
    }
    void Unsubscribe(const Lifetime& owner) { Unsubscribe(owner.token()); }

    // Runs over a copy of the list, so a handler may subscribe or unsubscribe while the event runs.
    void Raise(Args... args) const {
        const std::vector<Listener> listeners = listeners_;
        for (const Listener& l : listeners)
            if (l.live()) l.handler(args...);
    }

    int listenerCount() const {
        return static_cast<int>(
            std::count_if(listeners_.begin(), listeners_.end(), [](const Listener& l) { return l.live(); }));
    }
    bool hasListeners() const { return listenerCount() > 0; }
    void Clear() { listeners_.clear(); }

private:
    struct Listener {
        Handler handler;
        std::weak_ptr<const void> owner;
        bool owned;
        bool live() const { return !owned || !owner.expired(); }
    };

    static bool SameOwner(const std::weak_ptr<const void>& a, const std::weak_ptr<const void>& b) {
        return !a.owner_before(b) && !b.owner_before(a);
    }
    // An owner that ends without unsubscribing leaves its entry behind; it goes with the next one.
    void DropGone() {
        std::erase_if(listeners_, [](const Listener& l) { return !l.live(); });
    }

    std::vector<Listener> listeners_;
};

}  // namespace whittle
