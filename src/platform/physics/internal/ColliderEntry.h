#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include <btBulletCollisionCommon.h>

#include "platform/core/Math.h"
#include "platform/physics/internal/BuiltShape.h"
#include "platform/physics/internal/ColliderShape.h"

namespace whittle {

class Collider;
struct BodyEntry;

// One collider in the physics: the shape built for it and its places in the two worlds.
struct ColliderEntry {
    Collider* collider = nullptr;
    uint64_t serial = 0;
    bool built = false;
    ColliderShape wanted;
    std::unique_ptr<BuiltShape> shape;
    btCollisionObject query;  // in the query world: rays, triggers, the pointer
    bool inQuery = false;
    btCollisionObject solid;  // in the simulation, for colliders without a body
    bool inSolid = false;
    BodyEntry* owner = nullptr;
    btTransform pose = btTransform::getIdentity();
    uint64_t followedStamp = 0;  // the transform's world stamp when it was last followed
    uint64_t placement = 0;      // counts the changes of the shape or pose that queries see
    vec3 position{0, 0, 0};
    quat rotation{1, 0, 0, 0};

    btCollisionShape* bulletShape() const { return shape ? shape->shape.get() : nullptr; }
};

// In the order the colliders joined.
using ColliderEntries = std::vector<std::unique_ptr<ColliderEntry>>;

}  // namespace whittle
