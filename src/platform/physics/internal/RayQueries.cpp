/*
 * Casts a ray through the query world and turns Bullet's hits into a sorted list. CastRay first
 * brings the colliders up to date, then picks a finite length and runs the test; RayHits keeps one
 * hit per collider, and Hits converts fractions of that length to distances. The fractions mean
 * nothing without the length CastRay returns beside them.
 */
#include "platform/physics/internal/RayQueries.h"

#include <algorithm>
#include <map>

#include "platform/core/Object.h"
#include "platform/physics/Collider.h"
#include "platform/physics/internal/BulletMath.h"
#include "platform/physics/internal/BulletWorlds.h"
#include "platform/physics/internal/ColliderEntry.h"
#include "platform/physics/internal/ColliderSync.h"
#include "platform/physics/internal/TriangleTrees.h"

namespace whittle {
namespace {
// The nearest hit on each collider in the mask.
struct RayHits : btCollisionWorld::RayResultCallback {
    RayHits(const LayerMask& mask, bool all) : mask(mask), all(all) {}

    bool needsCollision(btBroadphaseProxy* proxy) const override {
        auto* object = static_cast<btCollisionObject*>(proxy->m_clientObject);
        // ColliderSync sets the user pointer to the entry before it adds the object to the query
        // world.
        auto* entry = static_cast<ColliderEntry*>(object->getUserPointer());
        return mask.Contains(entry->collider->object().layer);
    }

    btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorldSpace) override {
        const btCollisionObject* object = r.m_collisionObject;
        auto* entry = static_cast<ColliderEntry*>(object->getUserPointer());
        const btVector3 normal =
            normalInWorldSpace ? r.m_hitNormalLocal : object->getWorldTransform().getBasis() * r.m_hitNormalLocal;
        auto [it, added] = nearest.try_emplace(entry->serial, Hit{r.m_hitFraction, normal, entry});
        // A mesh can report several triangles, in no order of distance, so a nearer hit replaces
        // the stored one.
        if (!added && r.m_hitFraction < it->second.fraction) it->second = Hit{r.m_hitFraction, normal, entry};
        // The fraction stays as it was, so the ray keeps its full length and Bullet goes on
        // reporting farther colliders. Below, it shrinks and lets Bullet skip what lies behind.
        if (all) return m_closestHitFraction;
        m_closestHitFraction = std::min(m_closestHitFraction, r.m_hitFraction);
        m_collisionObject = object;
        return m_closestHitFraction;
    }

    struct Hit {
        btScalar fraction;
        btVector3 normal;
        ColliderEntry* entry;
    };
    const LayerMask& mask;
    bool all;
    std::map<uint64_t, Hit> nearest;  // by join number, so ties resolve the same way every run
};

bool CastRay(BulletWorlds& worlds, ColliderSync& colliders, const Ray& ray, float maxDistance, RayHits& hits,
             float& length) {
    colliders.FollowMoved();
    const float dirLength = glm::length(ray.direction);
    // Written as negations so that NaN is refused too, along with a zero direction and a negative
    // distance.
    if (!(dirLength > 0) || !(maxDistance >= 0)) return false;
    if (worlds.queries.getNumCollisionObjects() == 0) return false;
    // An endless ray ends just past the farthest collider.
    btVector3 mn, mx;
    worlds.queryBroadphase.getBroadphaseAabb(mn, mx);
    float reach = 0;
    for (int corner = 0; corner < 8; ++corner) {
        const vec3 p((corner & 1) ? mx.x() : mn.x(), (corner & 2) ? mx.y() : mn.y(), (corner & 4) ? mx.z() : mn.z());
        // For a box from -10 to 10 on each axis and a ray from its centre, reach is about 17.32:
        // an infinite maxDistance gives a length of 18.32, while 5 stays 5.
        reach = std::max(reach, glm::length(p - ray.origin));
    }
    length = std::min(maxDistance, reach + 1);
    const vec3 direction = ray.direction / dirLength;
    // Bullet's rays do not go through the calls that wait for a tree, so background builds must
    // end before the test.
    TriangleTrees::FinishBuilding();
    worlds.queries.rayTest(ToBt(ray.origin), ToBt(ray.origin + direction * length), hits);
    return !hits.nearest.empty();
}
}  // namespace

RayQueries::RayQueries(BulletWorlds& worlds, ColliderSync& colliders) : worlds_(worlds), colliders_(colliders) {}

std::vector<RaycastHit> RayQueries::Hits(const Ray& ray, float maxDistance, const LayerMask& mask, bool all) {
    RayHits hits(mask, all);
    float length = 0;
    std::vector<RaycastHit> out;
    if (!CastRay(worlds_, colliders_, ray, maxDistance, hits, length)) return out;
    const vec3 direction = glm::normalize(ray.direction);
    std::vector<std::pair<float, uint64_t>> order;
    for (const auto& [serial, h] : hits.nearest) {
        RaycastHit hit;
        hit.distance = h.fraction * length;
        // Rounding in the product can land just past the limit.
        if (hit.distance > maxDistance) continue;
        hit.point = ray.origin + direction * hit.distance;
        vec3 normal = ToVec(h.normal);
        if (glm::length(normal) > 0) normal = glm::normalize(normal);
        hit.normal = glm::dot(normal, direction) > 0 ? -normal : normal;
        hit.collider = h.entry->collider;
        out.push_back(hit);
        order.push_back({hit.distance, serial});
    }
    std::vector<size_t> index(out.size());
    for (size_t i = 0; i < index.size(); ++i) index[i] = i;
    // Pairs compare by distance, then by serial, so equal distances keep the join order.
    std::sort(index.begin(), index.end(), [&](size_t a, size_t b) { return order[a] < order[b]; });
    std::vector<RaycastHit> sorted;
    for (size_t i : index) sorted.push_back(out[i]);
    // Even a nearest-only cast can record several colliders: one met at 0.6 stays in the map when
    // another is then met at 0.3. The sort puts the nearer first and the rest is cut.
    if (!all && sorted.size() > 1) sorted.resize(1);
    return sorted;
}

}  // namespace whittle
