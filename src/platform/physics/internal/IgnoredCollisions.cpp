/*
 * Decides which broadphase pairs the simulation may form, using the collider pairs kept in pairs_.
 * Bullet calls the filter when boxes begin to overlap, so a change to a pair must also deal with
 * overlaps already cached: Set drops them or wakes the bodies.
 */
#include "platform/physics/internal/IgnoredCollisions.h"

#include "platform/physics/internal/BodySimulation.h"
#include "platform/physics/internal/BulletWorlds.h"
#include "platform/physics/internal/ColliderSync.h"

namespace whittle {

IgnoredCollisions::IgnoredCollisions(BulletWorlds& worlds, const ColliderSync& colliders, BodySimulation& bodies)
    : worlds_(worlds), colliders_(colliders), bodies_(bodies) {
    filter_.owner = this;
    // The pair cache keeps this raw pointer, so the object must stay at its address while the
    // world steps.
    worlds_.dynamics.getPairCache()->setOverlapFilterCallback(&filter_);
}

bool IgnoredCollisions::Filter::needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const {
    const bool groups = (a->m_collisionFilterGroup & b->m_collisionFilterMask) != 0 &&
                        (b->m_collisionFilterGroup & a->m_collisionFilterMask) != 0;
    // With no ignored pairs the group rule decides alone, without a search.
    if (!groups || owner->pairs_.empty()) return groups;
    return !owner->Ignores(static_cast<const btCollisionObject*>(a->m_clientObject),
                           static_cast<const btCollisionObject*>(b->m_clientObject));
}

void IgnoredCollisions::Set(const Collider& a, const Collider& b, bool ignore) {
    if (!colliders_.Find(a) || !colliders_.Find(b) || !pairs_.Set(a, b, ignore)) return;
    if (ignore) DropTouching(a, b);
    else bodies_.WakeAll();
}

bool IgnoredCollisions::Ignores(const btCollisionObject* a, const btCollisionObject* b) const {
    for (const auto& [first, second] : pairs_.pairs()) {
        // Looked up on each call, because a collider's owner can change after the pair was set.
        const btCollisionObject* x = colliders_.SimulatedAs(*first);
        const btCollisionObject* y = colliders_.SimulatedAs(*second);
        if ((x == a && y == b) || (x == b && y == a)) return true;
    }
    return false;
}

// A pair already touching is dropped now; the next step meets it again only if it collides.
void IgnoredCollisions::DropTouching(const Collider& a, const Collider& b) {
    btCollisionObject* x = colliders_.SimulatedAs(a);
    btCollisionObject* y = colliders_.SimulatedAs(b);
    // An object outside the simulation has no broadphase handle, and so no cached pair to drop.
    if (!x || !y || !x->getBroadphaseHandle() || !y->getBroadphaseHandle()) return;
    worlds_.dynamics.getPairCache()->removeOverlappingPair(x->getBroadphaseHandle(), y->getBroadphaseHandle(),
                                                           &worlds_.dispatcher);
    bodies_.WakeAll();
}

}  // namespace whittle
