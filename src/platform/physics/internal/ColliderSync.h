#pragma once
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "platform/core/Transform.h"
#include "platform/physics/internal/ColliderEntry.h"

namespace whittle {

class BodySimulation;
class Collider;
class Object;
struct BodyEntry;
struct BulletWorlds;

// Brings each collider up to its object's world pose, absolute scale and shape fields: in the
// query world at once, in the simulation (as a solid without a body) at the step. Before a ray
// cast only the colliders whose transforms changed are followed.
class ColliderSync {
public:
    ColliderSync(BulletWorlds& worlds, BodySimulation& bodies);
    ~ColliderSync();

    const ColliderEntries& entries() const { return colliders_; }
    ColliderEntry* Find(const Collider& collider) const;
    void Add(Collider& collider, uint64_t serial);
    // Out of both worlds; its shape is kept until the next step, as a body may still hold it.
    void Remove(ColliderEntry& entry);
    // The collider's shape changed without its transform: the next cast reads it again.
    void Reshape(const Collider& collider);
    // A body joined or left: every collider is followed again before the next cast.
    void MembersChanged() { membersChanged_ = true; }
    // The body leaves: its colliders belong to none until they are followed again.
    void Disown(const BodyEntry& body);
    // What stands for the collider in the simulation: its body's, or its own when it has none.
    btCollisionObject* SimulatedAs(const Collider& collider) const;

    // Every collider's shape, owner and pose read afresh.
    void FollowAll();
    // Only the colliders whose transforms changed; nothing at all when no transform changed (checked
    // here, as every ray cast asks).
    void FollowMoved() {
        if (membersChanged_ || reshaped_ || followedChanges_ != Transform::changeCount()) FollowChanged();
    }
    // Colliders without a body stand still in the simulation where their objects are.
    void PlaceSolids();
    // After the step: no body holds a replaced shape any more.
    void ReleaseRetired() { retired_.clear(); }

private:
    void LeaveSimulation(ColliderEntry& e);
    void LeaveWorlds(ColliderEntry& e);
    void ReplaceShape(ColliderEntry& e, const ColliderShape& wanted);
    void Follow(ColliderEntry& e);
    void FollowChanged();
    void FollowUnder(const std::vector<const Transform*>& changed);
    void PlaceSolid(ColliderEntry& e);

    BulletWorlds& worlds_;
    BodySimulation& bodies_;
    ColliderEntries colliders_;
    std::unordered_map<const Collider*, ColliderEntry*> byCollider_;
    std::unordered_map<const Object*, std::vector<ColliderEntry*>> byObject_;
    std::vector<const Transform*> changedTransforms_;
    std::vector<std::unique_ptr<BuiltShape>> retired_;  // may still sit in a body until its next rebuild
    // Colliders or bodies joined or left since every collider was last followed.
    bool membersChanged_ = true;
    bool reshaped_ = false;         // a collider's shape changed outside its transform
    uint64_t followedChanges_ = 0;  // Transform::changeCount() when colliders were last followed
};

}  // namespace whittle
