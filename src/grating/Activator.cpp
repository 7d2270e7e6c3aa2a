/*
 * Arms the grater when an object tagged Gratable enters this volume. The manager drops the arming
 * after each grating, so the next one needs another entry here; further entries before it change
 * nothing.
 */
#include "grating/Activator.h"

#include "flow/Tags.h"
#include "platform/core/Object.h"
#include "platform/physics/Collider.h"
#include "platform/scene/Registry.h"

namespace whittle {

void Activator::OnTriggerEnter(Collider& other) {
    if (other.object().CompareTag(Tags::Gratable)) manager->Activate();
}

WHITTLE_COMPONENT(Activator) { type.Field("manager", &Activator::manager).RequireReferences(); }

}  // namespace whittle
