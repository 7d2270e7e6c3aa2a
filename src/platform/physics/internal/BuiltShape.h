#pragma once
#include <memory>

#include <btBulletCollisionCommon.h>

#include "platform/physics/internal/ColliderShape.h"
#include "platform/physics/internal/TriangleTree.h"

namespace whittle {

// The Bullet shape of one collider, with what a triangle mesh shape reads from. Engine-internal:
// only the physics sources include Bullet.
struct BuiltShape {
    std::unique_ptr<btCollisionShape> shape;
    std::shared_ptr<const MeshGeometry> geometry;
    std::shared_ptr<TriangleTree> tree;  // triangle meshes: kept while only the scale changes

    // Null shape for Kind::None. `previous` hands over its triangle tree when the geometry is the
    // same, or has it refitted when only the geometry's vertices moved.
    static std::unique_ptr<BuiltShape> Build(const ColliderShape& wanted, BuiltShape* previous);
};

}  // namespace whittle
