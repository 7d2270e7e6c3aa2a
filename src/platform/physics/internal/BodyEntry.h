#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include <btBulletDynamicsCommon.h>

#include "platform/core/Math.h"
#include "platform/physics/internal/BulletMath.h"

namespace whittle {

class Rigidbody;

// One body in the simulation: a compound of its colliders' shapes, as last built.
struct BodyEntry {
    struct Child {
        btCollisionShape* shape;
        btTransform local;
        bool operator==(const Child& o) const { return shape == o.shape && SamePose(local, o.local); }
    };

    Rigidbody* body = nullptr;
    uint64_t serial = 0;
    btCompoundShape compound{true, 0};
    std::unique_ptr<btRigidBody> rigid;
    bool inWorld = false;
    std::vector<Child> children;
    float builtMass = -1;
    bool builtKinematic = false;
    bool written = false;  // the transform holds the pose written back last step
    vec3 writtenPosition{0};
    quat writtenRotation{1, 0, 0, 0};
};

}  // namespace whittle
