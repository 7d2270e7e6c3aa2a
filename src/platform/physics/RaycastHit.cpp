/*
 * Leads from a hit to its collider's object, null without one.
 */
#include "platform/physics/RaycastHit.h"

#include "platform/physics/Collider.h"

namespace whittle {

Object* RaycastHit::object() const { return collider ? &collider->object() : nullptr; }

}  // namespace whittle
