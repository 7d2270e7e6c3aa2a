#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "platform/core/Object.h"
#include "platform/core/Ref.h"

namespace whittle {

// Raised by a slice with its two pieces: first the one opposite the plane's normal, then the one
// the normal points to. Listeners are kept weakly: one whose owner is gone is skipped.
class SlicedEvent {
public:
    using Handler = std::function<void(const std::vector<Ref<Object>>& pieces)>;

    void Subscribe(Handler handler, std::weak_ptr<const void> owner);
    void Unsubscribe(const std::weak_ptr<const void>& owner);
    void Raise(const std::vector<Ref<Object>>& pieces) const;
    int listenerCount() const;

private:
    struct Listener {
        Handler handler;
        std::weak_ptr<const void> owner;
    };
    std::vector<Listener> listeners_;
};

}  // namespace whittle
