#include "platform/ui/UIEvent.h"

namespace whittle {

void UIEvent::Invoke() const {
    // Copies: a listener may change the lists (a button that loads a scene, say).
    auto bound_ = bound;
    for (const BoundCall& b : bound_)
        if (b.target.alive()) b.call(*b.target.get());
    auto listeners = listeners_;
    for (const auto& l : listeners) l();
}

}  // namespace whittle
