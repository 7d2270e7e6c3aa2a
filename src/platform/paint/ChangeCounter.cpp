/*
 * Reports how many texels a referenced Paintable has changed, checking on each call that the
 * target is still alive.
 */
#include "platform/paint/ChangeCounter.h"

#include "platform/paint/Paintable.h"
#include "platform/scene/Registry.h"

namespace whittle {

int ChangeCounter::Count() const { return paintable.alive() ? paintable->changedTexels() : 0; }

WHITTLE_COMPONENT(ChangeCounter) { type.Field("paintable", &ChangeCounter::paintable).RequireReferences(); }

}  // namespace whittle
