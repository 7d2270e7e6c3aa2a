#pragma once
#include <vector>

#include "platform/physics/LayerMask.h"
#include "platform/physics/RaycastHit.h"
#include "platform/render/Ray.h"

namespace whittle {

class ColliderSync;
struct BulletWorlds;

// Ray casts on the query world, after following the colliders whose transforms changed. They hit
// both sides of triangles; the normal faces the ray's origin.
class RayQueries {
public:
    RayQueries(BulletWorlds& worlds, ColliderSync& colliders);

    // By distance, ties in the order the colliders joined; only the nearest unless `all`.
    std::vector<RaycastHit> Hits(const Ray& ray, float maxDistance, const LayerMask& mask, bool all);

private:
    BulletWorlds& worlds_;
    ColliderSync& colliders_;
};

}  // namespace whittle
