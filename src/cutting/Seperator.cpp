/*
 * An entering piece is cut if it is tagged DownCutted and has a Sliceable, which gets this
 * object's position and up axis as the plane.
 */
#include "cutting/Seperator.h"

#include "flow/Tags.h"
#include "platform/physics/Collider.h"
#include "platform/scene/Registry.h"
#include "platform/slice/Sliceable.h"

namespace whittle {

void Seperator::OnTriggerEnter(Collider& other) {
    if (!other.object().CompareTag(Tags::DownCutted)) return;
    if (auto* sliceable = other.object().Get<Sliceable>()) sliceable->Slice(transform().position(), transform().up());
}

WHITTLE_COMPONENT(Seperator) {}

}  // namespace whittle
