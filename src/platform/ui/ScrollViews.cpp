/*
 * Each late update, has the active and enabled scroll views of the current world follow the
 * pointer.
 */
#include "platform/ui/ScrollViews.h"

#include "platform/core/World.h"
#include "platform/ui/ScrollRect.h"

namespace whittle {

void ScrollViews::LateUpdate() {
    for (ScrollRect* scroll : World::current().FindComponents<ScrollRect>())
        if (scroll->isActiveAndEnabled()) scroll->FollowPointer();
}

}  // namespace whittle
