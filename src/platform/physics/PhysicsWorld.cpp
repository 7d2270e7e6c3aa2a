/*
 * Keeps a world's physics behind one State. Each call of Physics() simulates and then sends
 * trigger enters to the components of the receiving object, while Pointer() leaves presses to
 * PointerOwner, which casts back through Raycast. Add and Remove keep the parts in step and draw
 * serials for colliders and bodies from one counter. State declares its members in order of
 * dependence, so the Bullet worlds are built first and destroyed last.
 */
#include "platform/physics/PhysicsWorld.h"

#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "platform/physics/Collider.h"
#include "platform/physics/internal/BodySimulation.h"
#include "platform/physics/internal/BulletWorlds.h"
#include "platform/physics/internal/ColliderSync.h"
#include "platform/physics/internal/IgnoredCollisions.h"
#include "platform/physics/internal/RayQueries.h"
#include "platform/physics/internal/TriggerOverlaps.h"

namespace whittle {

// The parts, each on the Bullet worlds; a part named after another may hold it.
struct PhysicsWorld::State {
    // Bodies leave the simulation before the colliders they rest on.
    ~State() { bodies.LeaveWorld(); }

    // Bodies build their compounds from the poses in the collider entries, so the colliders follow
    // their transforms first. The step then writes new transforms, hence the second pass after it.
    void Simulate(float dt) {
        colliders.FollowAll();
        colliders.PlaceSolids();
        bodies.Step(dt, colliders.entries());
        colliders.ReleaseRetired();
        colliders.FollowMoved();
    }

    BulletWorlds worlds;
    BodySimulation bodies{worlds};
    ColliderSync colliders{worlds, bodies};
    IgnoredCollisions ignored{worlds, colliders, bodies};
    TriggerOverlaps triggers{worlds};
    RayQueries rays{worlds, colliders};
    uint64_t nextSerial = 1;  // join numbers, shared by colliders and bodies
};

PhysicsWorld::PhysicsWorld() : state_(std::make_unique<State>()) {}
PhysicsWorld::~PhysicsWorld() = default;

PhysicsWorld* PhysicsWorld::Of(const World& world) { return world.system<PhysicsWorld>(); }

void PhysicsWorld::Add(Collider& collider) {
    // A second Add changes nothing and uses up no serial.
    if (state_->colliders.Find(collider)) return;
    state_->colliders.Add(collider, state_->nextSerial++);
}

void PhysicsWorld::Remove(Collider& collider) {
    State& s = *state_;
    ColliderEntry* entry = s.colliders.Find(collider);
    if (!entry) return;
    // Copied first, as the entry is not read once it has been removed.
    const uint64_t serial = entry->serial;
    s.colliders.Remove(*entry);
    s.triggers.Forget(serial);
    s.ignored.Forget(collider);
}

void PhysicsWorld::Reshape(const Collider& collider) { state_->colliders.Reshape(collider); }

void PhysicsWorld::IgnoreCollision(const Collider& a, const Collider& b, bool ignore) {
    state_->ignored.Set(a, b, ignore);
}

void PhysicsWorld::Add(Rigidbody& body) {
    State& s = *state_;
    if (s.bodies.Has(body)) return;
    s.bodies.Add(body, s.nextSerial++);
    s.colliders.MembersChanged();
}

void PhysicsWorld::Remove(Rigidbody& body) {
    State& s = *state_;
    BodyEntry* entry = s.bodies.Find(body);
    if (!entry) return;
    // The colliders let go of the entry before the next line frees it.
    s.colliders.Disown(*entry);
    s.bodies.Remove(*entry);
}

void PhysicsWorld::Physics() {
    State& s = *state_;
    s.Simulate(Time::deltaTime());
    for (const TriggerOverlaps::Enter& enter : s.triggers.Update(s.colliders.entries())) {
        Object* receiver = enter.receiver.get();
        // A handler of an earlier enter may have destroyed any of these objects, so they are
        // checked again for each enter.
        if (!receiver || !enter.self.alive() || !enter.other.alive()) continue;
        // A handler may add or remove components: walk by index and skip the gone.
        for (size_t i = 0; i < receiver->components().size() && enter.other.alive(); ++i) {
            Component* c = receiver->components()[i].get();
            if (c->alive() && c->isActiveAndEnabled()) c->OnTriggerEnter(*enter.other);
        }
    }
}

void PhysicsWorld::Pointer() { pointer_.Pointer(*this); }

bool PhysicsWorld::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance, const LayerMask& mask) {
    // On a miss the caller's hit stays as it was.
    std::vector<RaycastHit> hits = state_->rays.Hits(ray, maxDistance, mask, false);
    if (hits.empty()) return false;
    hit = hits.front();
    return true;
}

std::vector<RaycastHit> PhysicsWorld::RaycastAll(const Ray& ray, float maxDistance, const LayerMask& mask) {
    return state_->rays.Hits(ray, maxDistance, mask, true);
}

}  // namespace whittle
