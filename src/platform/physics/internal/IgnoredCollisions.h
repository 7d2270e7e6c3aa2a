#pragma once
#include <btBulletCollisionCommon.h>

#include "platform/physics/internal/IgnoredPairs.h"

namespace whittle {

class BodySimulation;
class Collider;
class ColliderSync;
struct BulletWorlds;

// The simulation's pair filter: the broadphase's own rule, then the pairs of colliders that pass
// through each other (a collider on a body stands for its whole body).
class IgnoredCollisions {
public:
    IgnoredCollisions(BulletWorlds& worlds, const ColliderSync& colliders, BodySimulation& bodies);
    IgnoredCollisions(const IgnoredCollisions&) = delete;
    IgnoredCollisions& operator=(const IgnoredCollisions&) = delete;

    // Both colliders must be in the physics; a pair already touching is dropped at once.
    void Set(const Collider& a, const Collider& b, bool ignore);
    void Forget(const Collider& collider) { pairs_.Forget(collider); }

private:
    struct Filter : btOverlapFilterCallback {
        const IgnoredCollisions* owner = nullptr;
        bool needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const override;
    };

    bool Ignores(const btCollisionObject* a, const btCollisionObject* b) const;
    void DropTouching(const Collider& a, const Collider& b);

    BulletWorlds& worlds_;
    const ColliderSync& colliders_;
    BodySimulation& bodies_;
    IgnoredPairs pairs_;
    Filter filter_;
};

}  // namespace whittle
