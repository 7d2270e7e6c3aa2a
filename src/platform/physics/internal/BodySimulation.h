#pragma once
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "platform/physics/internal/BodyEntry.h"
#include "platform/physics/internal/ColliderEntry.h"

namespace whittle {

class Collider;
class Rigidbody;
struct BulletWorlds;

// The bodies in the simulation: each is one compound of the solid colliders it owns, centred on
// its object's origin, stepped at the frame time and written back to its transform.
class BodySimulation {
public:
    explicit BodySimulation(BulletWorlds& worlds);
    ~BodySimulation();

    bool Has(const Rigidbody& body) const { return byBody_.count(&body) > 0; }
    BodyEntry* Find(const Rigidbody& body) const;
    void Add(Rigidbody& body, uint64_t serial);
    void Remove(BodyEntry& body);
    // Takes every body out of the simulation (before the colliders leave it).
    void LeaveWorld();

    // The body the collider belongs to: the nearest on its object's chain of parents.
    BodyEntry* OwnerOf(const Collider& collider) const { return byBody_.empty() ? nullptr : OwnerOnChain(collider); }
    // A collider's shape is about to go: no body may keep it, each one that had it is rebuilt.
    void DropShape(btCollisionShape* shape);
    // Every body wakes at the next step, as what it rested on may have changed.
    void WakeAll() { wakeAll_ = true; }

    // Builds and places each body from its colliders, steps by `dt`, writes the poses back.
    void Step(float dt, const ColliderEntries& colliders);

private:
    BodyEntry* OwnerOnChain(const Collider& collider) const;
    std::vector<BodyEntry::Child> ChildrenOf(const BodyEntry& b, const btTransform& bodyPose,
                                             const ColliderEntries& colliders) const;
    void Rebuild(BodyEntry& b, std::vector<BodyEntry::Child> children);
    void Prepare(BodyEntry& b, const ColliderEntries& colliders);
    void WriteBack(BodyEntry& b);

    BulletWorlds& worlds_;
    std::vector<std::unique_ptr<BodyEntry>> bodies_;
    std::unordered_map<const Rigidbody*, BodyEntry*> byBody_;
    bool wakeAll_ = false;
};

}  // namespace whittle
