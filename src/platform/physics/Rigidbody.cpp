/*
 * Records what the game asks of a body and joins it to the physics while enabled. The setters
 * touch no Bullet state: BodySimulation reads the fields and the wake flag at its next step, then
 * overwrites the velocities of a body that is not kinematic.
 */
#include "platform/physics/Rigidbody.h"

#include "platform/core/World.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/scene/Registry.h"

namespace whittle {

void Rigidbody::SetVelocity(vec3 v) {
    velocity_ = v;
    wake_ = true;
}

void Rigidbody::SetAngularVelocity(vec3 w) {
    angularVelocity_ = w;
    wake_ = true;
}

void Rigidbody::AddForce(vec3 force, ForceMode mode) {
    if (isKinematic) return;
    switch (mode) {
        // Forces add up until the next step takes the sum and clears it.
        case ForceMode::Force: force_ += force; break;
        // An impulse of 6 on a mass of 2 adds 3 to the velocity; a mass of zero or less adds
        // nothing.
        case ForceMode::Impulse: velocity_ += mass > 0 ? force / mass : vec3(0); break;
        case ForceMode::VelocityChange: velocity_ += force; break;
    }
    wake_ = true;
}

void Rigidbody::WakeUp() { wake_ = true; }

void Rigidbody::OnEnable() {
    if (PhysicsWorld* physics = PhysicsWorld::Of(object().world())) physics->Add(*this);
}

void Rigidbody::OnDisable() {
    if (PhysicsWorld* physics = PhysicsWorld::Of(object().world())) physics->Remove(*this);
}

WHITTLE_COMPONENT(Rigidbody) {
    type.Field("mass", &Rigidbody::mass)
        .Field("useGravity", &Rigidbody::useGravity)
        .Field("isKinematic", &Rigidbody::isKinematic)
        .Field("drag", &Rigidbody::drag)
        .Field("angularDrag", &Rigidbody::angularDrag);
}

}  // namespace whittle
