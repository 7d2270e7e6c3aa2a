#pragma once
#include <memory>

#include <btBulletCollisionCommon.h>

#include "platform/physics/internal/ColliderShape.h"

namespace whittle {

// The Bullet shape of one collider, with what a triangle mesh shape reads from. Engine-internal:
// only the physics sources include Bullet.
struct BuiltShape {
    std::unique_ptr<btCollisionShape> shape;
    std::shared_ptr<const MeshGeometry> geometry;
    std::unique_ptr<btTriangleIndexVertexArray> triangles;
    std::unique_ptr<btBvhTriangleMeshShape> unscaledMesh;  // the tree, kept while only the scale changes

    // Null shape for Kind::None. `previous` lends its triangle tree when the geometry is the same.
    static std::unique_ptr<BuiltShape> Build(const ColliderShape& wanted, BuiltShape* previous);
};

}  // namespace whittle
