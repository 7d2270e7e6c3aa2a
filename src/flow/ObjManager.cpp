/*
 * Carries an object along a straight line with a sine height added, one step per frame, without a
 * Rigidbody until the end.
 */
#include "flow/ObjManager.h"

#include <cmath>

#include "platform/core/Object.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/Registry.h"

namespace whittle {

void ObjManager::SinGoPosition(float height, vec3 position, float duration) {
    StartSequence(SinGoStream(height, position, duration));
}

// The height is zero at t 0 and 1 and full at 0.5; a height of 2 gives about 1.41 at t 0.25.
vec3 ObjManager::SinHeight(float t, float height) { return Math::Up() * (std::sin(t * glm::pi<float>()) * height); }

void ObjManager::RemoveRigidBody() {
    if (auto* body = object().Get<Rigidbody>()) Destroy(*body);
}

// The new body starts afresh: settings of the removed one are not carried over.
void ObjManager::AddRigidBody() { object().Add<Rigidbody>(); }

Sequence ObjManager::SinGoStream(float height, vec3 position, float duration) {
    RemoveRigidBody();
    vec3 start = transform().position();
    // Elapsed time is summed frame by frame; the tolerance keeps float sums from adding a frame.
    for (float elapsed = 0; elapsed < duration - float(Time::kTolerance); elapsed += Time::deltaTime()) {
        // A zero duration skips the loop, so it never divides here.
        float f = elapsed / duration;
        transform().SetPosition(glm::mix(start, position, f) + SinHeight(f, height));
        co_await NextFrame();
    }
    AddRigidBody();
}

WHITTLE_COMPONENT(ObjManager) {}

}  // namespace whittle
