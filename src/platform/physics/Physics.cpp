/*
 * Forwards each static call to the PhysicsWorld of the current World, looked up anew every time,
 * so no pointer is kept across a change of world. When there is no world or no physics in it,
 * casts find nothing and ignoring a pair does nothing.
 */
#include "platform/physics/Physics.h"

#include "platform/core/World.h"
#include "platform/physics/PhysicsWorld.h"

namespace whittle {
namespace {
PhysicsWorld* Current() { return World::exists() ? PhysicsWorld::Of(World::current()) : nullptr; }
}  // namespace

vec3 Physics::gravity{0, -9.81f, 0};

bool Physics::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance, LayerMask mask) {
    PhysicsWorld* physics = Current();
    return physics && physics->Raycast(ray, hit, maxDistance, mask);
}

std::vector<RaycastHit> Physics::RaycastAll(const Ray& ray, float maxDistance, LayerMask mask) {
    PhysicsWorld* physics = Current();
    return physics ? physics->RaycastAll(ray, maxDistance, mask) : std::vector<RaycastHit>{};
}

void Physics::IgnoreCollision(const Collider& a, const Collider& b, bool ignore) {
    if (PhysicsWorld* physics = Current()) physics->IgnoreCollision(a, b, ignore);
}

}  // namespace whittle
