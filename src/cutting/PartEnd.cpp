/*
 * When an object tagged Knife enters the trigger, Manager is told to go on to the next part.
 */
#include "cutting/PartEnd.h"

#include "flow/Manager.h"
#include "flow/Tags.h"
#include "platform/physics/Collider.h"
#include "platform/scene/Registry.h"

namespace whittle {

void PartEnd::OnTriggerEnter(Collider& other) {
    if (other.object().CompareTag(Tags::Knife)) Manager::singleton->NextPart();
}

WHITTLE_COMPONENT(PartEnd) { type.Needs<Manager>(); }

}  // namespace whittle
