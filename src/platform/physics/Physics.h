#pragma once
#include <limits>
#include <vector>

#include "platform/core/Math.h"
#include "platform/physics/LayerMask.h"
#include "platform/physics/RaycastHit.h"
#include "platform/render/Ray.h"

namespace whittle {

class Collider;

// Queries of the current world's physics. Rays hit triggers too and see every collider as its
// transform is now.
class Physics {
public:
    static vec3 gravity;  // (0, -9.81, 0)

    // The nearest hit within maxDistance on a layer of the mask.
    static bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance = std::numeric_limits<float>::infinity(),
                        LayerMask mask = LayerMask::Default());
    // One hit per collider, nearest first.
    static std::vector<RaycastHit> RaycastAll(const Ray& ray,
                                              float maxDistance = std::numeric_limits<float>::infinity(),
                                              LayerMask mask = LayerMask::Default());
    // The two colliders pass through each other, or with `ignore` false collide again. Rays still
    // see both. Only for colliders in the world: one that is disabled forgets its pairs.
    static void IgnoreCollision(const Collider& a, const Collider& b, bool ignore = true);
};

}  // namespace whittle
