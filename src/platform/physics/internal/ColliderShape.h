#pragma once
#include <memory>

#include "platform/core/Math.h"
#include "platform/physics/MeshGeometry.h"

namespace whittle {

// What a collider asks the physics to build, in world units (its object's scale applied).
struct ColliderShape {
    enum class Kind { None, Box, Sphere, Capsule, TriangleMesh, ConvexHull };

    Kind kind = Kind::None;
    vec3 halfExtents{0, 0, 0};                     // box
    float radius = 0;                              // sphere, capsule
    float height = 0;                              // capsule, caps included
    int direction = 1;                             // capsule axis: 0 x, 1 y, 2 z
    std::shared_ptr<const MeshGeometry> geometry;  // meshes, in the object's local units
    vec3 scale{1, 1, 1};                           // meshes: the object's absolute scale

    bool operator==(const ColliderShape&) const = default;
};

}  // namespace whittle
