/*
 * Keeps one heap entry per collider and copies owner, shape and pose from the collider's object
 * into Bullet's collision objects. Follow writes the query world at once; PlaceSolids later
 * carries the stored pose into the simulation, so it acts on whatever the last follow left.
 * Changes are found by comparing the transforms' global change count first and stamps per entry
 * after that. Replaced and removed shapes move to retired_, which keeps them alive until
 * ReleaseRetired, because bodies may still point at them.
 */
#include "platform/physics/internal/ColliderSync.h"

#include <algorithm>

#include "platform/core/Object.h"
#include "platform/core/Transform.h"
#include "platform/physics/Collider.h"
#include "platform/physics/internal/BodyEntry.h"
#include "platform/physics/internal/BodySimulation.h"
#include "platform/physics/internal/BulletMath.h"
#include "platform/physics/internal/BulletWorlds.h"

namespace whittle {

ColliderSync::ColliderSync(BulletWorlds& worlds, BodySimulation& bodies) : worlds_(worlds), bodies_(bodies) {}

ColliderSync::~ColliderSync() {
    // Both worlds hold raw pointers to the objects inside the entries, so these come out before
    // the entries are freed. The worlds and the body simulation must therefore outlive this
    // object.
    for (auto& c : colliders_) LeaveWorlds(*c);
}

ColliderEntry* ColliderSync::Find(const Collider& collider) const {
    auto it = byCollider_.find(&collider);
    return it == byCollider_.end() ? nullptr : it->second;
}

void ColliderSync::Add(Collider& collider, uint64_t serial) {
    auto entry = std::make_unique<ColliderEntry>();
    entry->collider = &collider;
    entry->serial = serial;
    // The maps and Bullet's user pointers refer to the entry itself, which stays put on the heap
    // when colliders_ grows. Bullet learns of it only at the first Follow.
    byCollider_[&collider] = entry.get();
    byObject_[&collider.object()].push_back(entry.get());
    colliders_.push_back(std::move(entry));
    membersChanged_ = true;
}

void ColliderSync::Remove(ColliderEntry& e) {
    Collider& collider = *e.collider;
    LeaveWorlds(e);
    // A body must not keep a shape that is about to go.
    if (btCollisionShape* shape = e.bulletShape()) bodies_.DropShape(shape);
    if (e.shape) retired_.push_back(std::move(e.shape));
    byCollider_.erase(&collider);
    if (auto on = byObject_.find(&collider.object()); on != byObject_.end()) {
        std::erase(on->second, &e);
        if (on->second.empty()) byObject_.erase(on);
    }
    // Frees the entry, so it comes last: e is dangling from here on.
    std::erase_if(colliders_, [&](const auto& c) { return c.get() == &e; });
}

void ColliderSync::Reshape(const Collider& collider) {
    ColliderEntry* e = Find(collider);
    if (!e) return;
    // The cleared stamp makes FollowChanged pick this entry, which relies on worldStamp never
    // being 0. The flag gets past its early exit when no transform changed.
    e->followedStamp = 0;
    reshaped_ = true;
}

void ColliderSync::Disown(const BodyEntry& body) {
    for (auto& e : colliders_)
        if (e->owner == &body) e->owner = nullptr;
    membersChanged_ = true;
}

btCollisionObject* ColliderSync::SimulatedAs(const Collider& c) const {
    ColliderEntry* e = Find(c);
    if (!e) return nullptr;
    // The solid is returned even while it is outside the simulation, so callers check its
    // broadphase handle before using that.
    if (e->owner) return e->owner->rigid.get();
    return &e->solid;
}

// Out of the simulation; the bodies wake, as what they rested on may be gone.
void ColliderSync::LeaveSimulation(ColliderEntry& e) {
    if (!e.inSolid) return;
    worlds_.dynamics.removeCollisionObject(&e.solid);
    e.inSolid = false;
    bodies_.WakeAll();
}

// Out of the query world and the simulation, until it is followed again.
void ColliderSync::LeaveWorlds(ColliderEntry& e) {
    if (e.inQuery) {
        worlds_.queries.removeCollisionObject(&e.query);
        e.inQuery = false;
    }
    LeaveSimulation(e);
}

void ColliderSync::ReplaceShape(ColliderEntry& e, const ColliderShape& wanted) {
    // Build reads the old shape, so it runs before that shape moves to retired_.
    std::unique_ptr<BuiltShape> next = BuiltShape::Build(wanted, e.shape.get());
    if (e.shape) retired_.push_back(std::move(e.shape));
    e.shape = std::move(next);
    e.wanted = wanted;
    e.built = true;
    ++e.placement;
    // The Bullet objects still point at the old shape. Taking them out makes Follow and PlaceSolid
    // add them again with the new one, or leaves them out when nothing was built.
    LeaveWorlds(e);
}

// Shape and pose from the collider's object as it is now; the query world follows at once.
void ColliderSync::Follow(ColliderEntry& e) {
    Collider& c = *e.collider;
    const Transform& t = c.transform();
    // The owner is read first, as the shape asked for depends on it.
    e.owner = bodies_.OwnerOf(c);
    const ColliderShape wanted = c.Shape(glm::abs(t.lossyScale()), e.owner || c.isTrigger);
    if (!e.built || !(wanted == e.wanted)) ReplaceShape(e, wanted);
    const vec3 position = c.center == vec3(0) ? t.position() : t.TransformPoint(c.center);
    const quat rotation = t.rotation();
    // Compared exactly: q and -q are the same rotation but count as a move, which costs one more
    // update.
    const bool moved = position != e.position || rotation != e.rotation;
    if (moved) {
        e.position = position;
        e.rotation = rotation;
        e.pose = btTransform(ToBt(rotation), ToBt(position));
        ++e.placement;
    }
    // Stored before the exit below, so a collider without a shape is not followed again until
    // something changes.
    e.followedStamp = t.worldStamp();
    const btTransform& pose = e.pose;
    if (!e.bulletShape()) return;
    if (!e.inQuery) {
        e.query.setCollisionShape(e.bulletShape());
        e.query.setWorldTransform(pose);
        e.query.setUserPointer(&e);
        worlds_.queries.addCollisionObject(&e.query);
        e.inQuery = true;
    } else if (moved) {
        e.query.setWorldTransform(pose);
        // Without this the broadphase would go on testing rays against the box of the old pose.
        // Adding an object computes its box anyway.
        worlds_.queries.updateSingleAabb(&e.query);
    }
}

void ColliderSync::FollowAll() {
    for (auto& e : colliders_) Follow(*e);
    membersChanged_ = false;
    followedChanges_ = Transform::changeCount();
}

void ColliderSync::FollowChanged() {
    // A body that joined or left can change an owner without touching any stamp, so stamps are not
    // enough here.
    if (membersChanged_) return FollowAll();
    if (followedChanges_ == Transform::changeCount() && !reshaped_) return;
    if (reshaped_ || !Transform::ChangedSince(followedChanges_, changedTransforms_)) {
        for (auto& e : colliders_)
            if (e->followedStamp != e->collider->transform().worldStamp()) Follow(*e);
    } else {
        FollowUnder(changedTransforms_);
    }
    followedChanges_ = Transform::changeCount();
    reshaped_ = false;
}

// The colliders on these few changed transforms and below them, in the order they joined.
void ColliderSync::FollowUnder(const std::vector<const Transform*>& changed) {
    std::vector<ColliderEntry*> under;
    std::vector<const Transform*> pending(changed.begin(), changed.end());
    // Children move with their parent, so the whole subtree is walked. With a parent P and its
    // child C both listed, C is popped once from the list and again after P pushes its children,
    // so its colliders appear twice.
    while (!pending.empty()) {
        const Transform* t = pending.back();
        pending.pop_back();
        if (auto it = byObject_.find(&t->object()); it != byObject_.end())
            under.insert(under.end(), it->second.begin(), it->second.end());
        pending.insert(pending.end(), t->children().begin(), t->children().end());
    }
    // Sorting by serial keeps the order in which objects enter Bullet repeatable, and puts
    // duplicates side by side for unique.
    std::sort(under.begin(), under.end(),
              [](const ColliderEntry* a, const ColliderEntry* b) { return a->serial < b->serial; });
    under.erase(std::unique(under.begin(), under.end()), under.end());
    for (ColliderEntry* e : under)
        if (e->followedStamp != e->collider->transform().worldStamp()) Follow(*e);
}

void ColliderSync::PlaceSolids() {
    for (auto& e : colliders_) PlaceSolid(*e);
}

void ColliderSync::PlaceSolid(ColliderEntry& e) {
    const bool wanted = e.bulletShape() && !e.collider->isTrigger && !e.owner;
    if (!wanted) return LeaveSimulation(e);
    if (!e.inSolid) {
        e.solid.setCollisionShape(e.bulletShape());
        e.solid.setWorldTransform(e.pose);
        e.solid.setFriction(BulletWorlds::kFriction);
        e.solid.setUserPointer(&e);
        // The mask leaves out the static group, so two solids never form a pair.
        worlds_.dynamics.addCollisionObject(&e.solid, btBroadphaseProxy::StaticFilter,
                                            btBroadphaseProxy::AllFilter ^ btBroadphaseProxy::StaticFilter);
        e.inSolid = true;
        bodies_.WakeAll();
    } else if (!SamePose(e.pose, e.solid.getWorldTransform())) {
        e.solid.setWorldTransform(e.pose);
        bodies_.WakeAll();
    }
}

}  // namespace whittle
