#include "platform/physics/internal/BuiltShape.h"
#include "platform/physics/internal/BulletMath.h"
#include "platform/physics/internal/TriangleTrees.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include <BulletCollision/CollisionShapes/btScaledBvhTriangleMeshShape.h>

namespace whittle {
namespace {
// Hulls grow by their margin: keep it small, pieces are only a few centimetres.
constexpr btScalar kHullMargin = 0.005f;
constexpr btScalar kBoxMargin = 0.04f;

std::unique_ptr<btCollisionShape> Box(const vec3& halfExtents) {
    auto box = std::make_unique<btBoxShape>(ToBt(halfExtents));
    // The margin lies inside the box; thin boxes need a thinner one.
    const float thinnest = std::min(halfExtents.x, std::min(halfExtents.y, halfExtents.z));
    box->setMargin(std::min(kBoxMargin, btScalar(0.5f * thinnest)));
    return box;
}

std::unique_ptr<btCollisionShape> Capsule(float radius, float height, int direction) {
    const btScalar cylinder = std::max(0.0f, height - 2 * radius);
    if (direction == 0) return std::make_unique<btCapsuleShapeX>(radius, cylinder);
    if (direction == 2) return std::make_unique<btCapsuleShapeZ>(radius, cylinder);
    return std::make_unique<btCapsuleShape>(radius, cylinder);
}

// Every contact test asks a hull for its farthest point several times, and a hull answers by
// looking at all of its points: a cut-off piece of a turned blank has thousands. Above this many,
// a hull keeps only the farthest points in a fixed spread of directions, a shape within about one
// percent of the whole one.
constexpr int kMaxHullPoints = 96;
constexpr int kHullDirections = 160;

btVector3 PointOf(const MeshGeometry& g, int i) {
    return btVector3(g.positions[3 * i], g.positions[3 * i + 1], g.positions[3 * i + 2]);
}

// Evenly spread over the sphere (a golden-angle spiral), with the six axes, where flat faces of a
// piece usually lie, always among them.
std::vector<btVector3> HullDirections() {
    std::vector<btVector3> directions = {{1, 0, 0}, {-1, 0, 0}, {0, 1, 0}, {0, -1, 0}, {0, 0, 1}, {0, 0, -1}};
    const double goldenAngle = 3.14159265358979323846 * (3.0 - std::sqrt(5.0));
    for (int i = 0; i < kHullDirections; ++i) {
        const double z = 1.0 - (2.0 * i + 1.0) / kHullDirections;
        const double r = std::sqrt(1.0 - z * z);
        directions.emplace_back(btScalar(r * std::cos(goldenAngle * i)), btScalar(r * std::sin(goldenAngle * i)),
                                btScalar(z));
    }
    return directions;
}

std::vector<int> HullPointIndices(const MeshGeometry& g) {
    std::vector<int> indices;
    if (g.vertexCount() <= kMaxHullPoints) {
        for (int i = 0; i < g.vertexCount(); ++i) indices.push_back(i);
        return indices;
    }
    static const std::vector<btVector3> directions = HullDirections();
    for (const btVector3& d : directions) {
        int farthest = 0;
        btScalar reach = PointOf(g, 0).dot(d);
        for (int i = 1; i < g.vertexCount(); ++i) {
            const btScalar r = PointOf(g, i).dot(d);
            if (r > reach) reach = r, farthest = i;
        }
        indices.push_back(farthest);
    }
    std::sort(indices.begin(), indices.end());
    indices.erase(std::unique(indices.begin(), indices.end()), indices.end());
    return indices;
}

std::unique_ptr<btCollisionShape> Hull(const MeshGeometry& g, const vec3& scale) {
    auto hull = std::make_unique<btConvexHullShape>();
    for (int i : HullPointIndices(g)) hull->addPoint(PointOf(g, i), false);
    hull->setLocalScaling(ToBt(scale));
    hull->setMargin(kHullMargin);
    hull->recalcLocalAabb();
    return hull;
}

}  // namespace

std::unique_ptr<BuiltShape> BuiltShape::Build(const ColliderShape& wanted, BuiltShape* previous) {
    auto built = std::make_unique<BuiltShape>();
    switch (wanted.kind) {
        case ColliderShape::Kind::None: return built;
        case ColliderShape::Kind::Box: built->shape = Box(wanted.halfExtents); break;
        case ColliderShape::Kind::Sphere: built->shape = std::make_unique<btSphereShape>(wanted.radius); break;
        case ColliderShape::Kind::Capsule:
            built->shape = Capsule(wanted.radius, wanted.height, wanted.direction);
            break;
        case ColliderShape::Kind::ConvexHull:
            built->geometry = wanted.geometry;
            built->shape = Hull(*wanted.geometry, wanted.scale);
            break;
        case ColliderShape::Kind::TriangleMesh:
            built->geometry = wanted.geometry;
            if (previous && previous->tree && previous->geometry == wanted.geometry) {
                // The old scaled shape still points at the tree: it moves over, it is not copied.
                built->tree = std::move(previous->tree);
            } else {
                // A refitted tree moves over as well; the old scaled shape is in no world any more.
                std::shared_ptr<TriangleTree> none;
                built->tree = TriangleTrees::For(wanted.geometry, previous ? previous->tree : none);
            }
            built->shape = std::make_unique<btScaledBvhTriangleMeshShape>(built->tree->shape.get(), ToBt(wanted.scale));
            break;
    }
    return built;
}

}  // namespace whittle
