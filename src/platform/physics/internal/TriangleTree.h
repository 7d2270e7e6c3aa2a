#pragma once
#include <future>
#include <memory>

#include <btBulletCollisionCommon.h>

#include "platform/physics/MeshGeometry.h"

namespace whittle {

// One mesh's triangles and Bullet's tree over them, shared by every collider whose triangles are
// the same (a tree is read, never written, while it is shared). Engine-internal, like Bullet.
struct TriangleTree {
    // Bullet's triangle mesh shape, which can also follow its vertices when only they moved: the
    // tree keeps its layout and its boxes are fitted again, far quicker than a new tree.
    class Shape : public btBvhTriangleMeshShape {
    public:
        // `background`: the tree is built on a thread of its own, and whatever reads it first
        // waits for it, so every read sees the very tree an inline build would have made.
        Shape(btStridingMeshInterface* triangles, bool background);
        ~Shape() override;
        // Waits for a tree that is still being built. Before a ray: Bullet's rays bypass the
        // calls this shape can intercept.
        void Ready() const;
        void processAllTriangles(btTriangleCallback* callback, const btVector3& aabbMin,
                                 const btVector3& aabbMax) const override;
        // `localMin`/`localMax` hold every vertex of a triangle, as a new tree would find them.
        void Refit(const btVector3& localMin, const btVector3& localMax);

    private:
        mutable std::future<std::unique_ptr<btOptimizedBvh>> building_;
        mutable std::unique_ptr<btOptimizedBvh> built_;
    };

    std::shared_ptr<const MeshGeometry> geometry;
    std::unique_ptr<btTriangleIndexVertexArray> triangles;
    std::unique_ptr<Shape> shape;

    // Large meshes are built in the background (see Shape).
    explicit TriangleTree(std::shared_ptr<const MeshGeometry> geometry);
    // The same triangles with their vertices moved: this tree, refitted, now reads `moved`.
    void Refit(std::shared_ptr<const MeshGeometry> moved);

    // Whether `after` has the triangles of `before`, only its vertices moved.
    static bool OnlyVerticesMoved(const MeshGeometry& before, const MeshGeometry& after);
};

}  // namespace whittle
