/*
 * Ties a collider to its world's physics: enabling adds it, disabling removes it, and Reshaped
 * reports a change of form in between. When PhysicsWorld::Of gives null, each of these does
 * nothing. The world box comes from the subclass, which can build it with TransformedBounds or
 * WorldCenter.
 */
#include "platform/physics/Collider.h"

#include "platform/core/World.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/scene/Registry.h"

namespace whittle {

Bounds Collider::bounds() const { return WorldBounds(); }

Bounds Collider::TransformedBounds(const Bounds& local) const {
    const mat4 toWorld = transform().localToWorldMatrix();
    return local.Transformed(toWorld);
}

vec3 Collider::WorldCenter() const { return transform().TransformPoint(center); }

void Collider::Reshaped() const {
    if (PhysicsWorld* physics = PhysicsWorld::Of(object().world())) physics->Reshape(*this);
}

void Collider::OnEnable() {
    if (PhysicsWorld* physics = PhysicsWorld::Of(object().world())) physics->Add(*this);
}

void Collider::OnDisable() {
    if (PhysicsWorld* physics = PhysicsWorld::Of(object().world())) physics->Remove(*this);
}

WHITTLE_COMPONENT(Collider) { type.Field("isTrigger", &Collider::isTrigger).Field("center", &Collider::center); }

}  // namespace whittle
