#include "platform/physics/internal/TriangleTree.h"

#include "platform/jobs/JobSystem.h"

namespace whittle {
namespace {
// A tree of fewer triangles builds within a millisecond or two: not worth a thread.
constexpr int kBackgroundTriangles = 8192;

// A page's threads come from a fixed pool that only grows while the main thread yields, and this
// one would wait for its tree: pages build inline. So does a run held to one thread.
bool BuildsInBackground(const MeshGeometry& g) {
#ifdef __EMSCRIPTEN__
    (void)g;
    return false;
#else
    return g.triangleCount() >= kBackgroundTriangles && JobSystem::ThreadCount() > 1;
#endif
}

btIndexedMesh PartOf(const MeshGeometry& g) {
    btIndexedMesh part;
    part.m_numTriangles = g.triangleCount();
    part.m_triangleIndexBase = reinterpret_cast<const unsigned char*>(g.indices.data());
    part.m_triangleIndexStride = 3 * sizeof(int);
    part.m_numVertices = g.vertexCount();
    part.m_vertexBase = reinterpret_cast<const unsigned char*>(g.positions.data());
    part.m_vertexStride = 3 * sizeof(float);
    part.m_indexType = PHY_INTEGER;
    part.m_vertexType = PHY_FLOAT;
    return part;
}

// The box a new tree takes: Bullet looks for the farthest vertex of a triangle along each axis,
// keeping the first found on a tie, and so does this.
void TriangleBounds(const MeshGeometry& g, btVector3& localMin, btVector3& localMax) {
    btScalar lowest[3] = {BT_LARGE_FLOAT, BT_LARGE_FLOAT, BT_LARGE_FLOAT};
    btScalar highest[3] = {-BT_LARGE_FLOAT, -BT_LARGE_FLOAT, -BT_LARGE_FLOAT};
    for (int index : g.indices)
        for (int axis = 0; axis < 3; ++axis) {
            const btScalar v = g.positions[3 * size_t(index) + axis];
            if (v > highest[axis]) highest[axis] = v;
            if (-v > -lowest[axis]) lowest[axis] = v;
        }
    // With Bullet's margin of a triangle mesh, nought, and its arithmetic, down to a zero's sign.
    const btScalar margin = 0;
    localMin.setValue(lowest[0] - margin, lowest[1] - margin, lowest[2] - margin);
    localMax.setValue(highest[0] + margin, highest[1] + margin, highest[2] + margin);
}
}  // namespace

TriangleTree::Shape::Shape(btStridingMeshInterface* triangles, bool background)
    : btBvhTriangleMeshShape(triangles, true, !background) {
    if (!background) return;
#ifndef __EMSCRIPTEN__  // pages never build in the background (BuildsInBackground)
    // What btBvhTriangleMeshShape::buildOptimizedBvh does, from the bounds the base just found.
    building_ = std::async(std::launch::async, [triangles, localMin = m_localAabbMin, localMax = m_localAabbMax,
                                                loan = JobSystem::CoreLoan()]() mutable {
        auto bvh = std::make_unique<btOptimizedBvh>();
        bvh->build(triangles, true, localMin, localMax);
        loan.End();
        return bvh;
    });
#endif
}

TriangleTree::Shape::~Shape() {
    if (building_.valid()) building_.wait();
}

void TriangleTree::Shape::Ready() const {
    if (!building_.valid()) return;
    built_ = building_.get();
    const_cast<Shape*>(this)->setOptimizedBvh(built_.get(), getLocalScaling());
}

void TriangleTree::Shape::processAllTriangles(btTriangleCallback* callback, const btVector3& aabbMin,
                                              const btVector3& aabbMax) const {
    Ready();
    btBvhTriangleMeshShape::processAllTriangles(callback, aabbMin, aabbMax);
}

void TriangleTree::Shape::Refit(const btVector3& localMin, const btVector3& localMax) {
    Ready();
    m_localAabbMin = localMin;
    m_localAabbMax = localMax;
    getOptimizedBvh()->refit(m_meshInterface, localMin, localMax);
}

TriangleTree::TriangleTree(std::shared_ptr<const MeshGeometry> g) : geometry(std::move(g)) {
    triangles = std::make_unique<btTriangleIndexVertexArray>();
    triangles->addIndexedMesh(PartOf(*geometry), PHY_INTEGER);
    // The shape would find its bounds by asking every triangle six times.
    btVector3 localMin, localMax;
    TriangleBounds(*geometry, localMin, localMax);
    triangles->setPremadeAabb(localMin, localMax);
    shape = std::make_unique<Shape>(triangles.get(), BuildsInBackground(*geometry));
}

void TriangleTree::Refit(std::shared_ptr<const MeshGeometry> moved) {
    triangles->getIndexedMeshArray()[0] = PartOf(*moved);
    geometry = std::move(moved);
    btVector3 localMin, localMax;
    TriangleBounds(*geometry, localMin, localMax);
    triangles->setPremadeAabb(localMin, localMax);
    shape->Refit(localMin, localMax);
}

bool TriangleTree::OnlyVerticesMoved(const MeshGeometry& before, const MeshGeometry& after) {
    return before.vertexCount() == after.vertexCount() && before.indices == after.indices;
}

}  // namespace whittle
