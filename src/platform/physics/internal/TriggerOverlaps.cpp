/*
 * Works out, after a step, which collider pairs involving a trigger have newly begun to overlap
 * and which objects hear of it. Update runs the chain: Overlaps takes candidates from the query
 * broadphase and measures them through Test, pairs_ reduces the result to pairs it did not hold
 * before, and EntersOf turns their serials back into objects. Two things carry over between calls:
 * the overlapping pairs, which decide the distance a pair is held to, and the measured distances,
 * which are reused while neither side's placement changes.
 */
#include "platform/physics/internal/TriggerOverlaps.h"

#include <algorithm>
#include <unordered_map>

#include "platform/core/Object.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/internal/BodyEntry.h"
#include "platform/physics/internal/BulletWorlds.h"

namespace whittle {
namespace {
// A pair that overlaps stays so until it is this far apart, so a body resting against a volume's
// edge does not enter it again on every jitter.
constexpr btScalar kLeaveGap = 0.005f;

// The smallest distance between the two shapes, when it is within the threshold.
struct OverlapTest : btCollisionWorld::ContactResultCallback {
    // Bullet's own threshold is zero, which would leave out shapes that are apart but still inside
    // the leave gap.
    explicit OverlapTest(btScalar threshold) { m_closestDistanceThreshold = threshold; }
    bool Within(btScalar limit) const { return found && nearest <= limit; }
    btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper*, int, int,
                             const btCollisionObjectWrapper*, int, int) override {
        // The first point sets the distance outright, because the initial zero would win over any
        // positive gap. Bullet gives penetration as a negative distance, so the minimum is the
        // deepest contact.
        nearest = found ? std::min(nearest, point.getDistance()) : point.getDistance();
        found = true;
        return 0;
    }
    bool found = false;
    btScalar nearest = 0;
};

struct CandidateList : btBroadphaseAabbCallback {
    std::vector<ColliderEntry*> found;
    bool process(const btBroadphaseProxy* proxy) override {
        auto* object = static_cast<btCollisionObject*>(proxy->m_clientObject);
        found.push_back(static_cast<ColliderEntry*>(object->getUserPointer()));
        return true;
    }
};
}  // namespace

TriggerOverlaps::TriggerOverlaps(BulletWorlds& worlds) : worlds_(worlds) {}

std::vector<TriggerOverlaps::Enter> TriggerOverlaps::Update(const ColliderEntries& colliders) {
    // Overlaps has to finish before pairs_ takes the new set, since it asks pairs_ which pairs
    // were overlapping last time.
    return EntersOf(pairs_.Update(Overlaps(colliders)), colliders);
}

TriggerOverlaps::PairTest TriggerOverlaps::Test(ColliderEntry& a, ColliderEntry& b, const TriggerPairs::Pair& pair,
                                                std::map<TriggerPairs::Pair, PairTest>& tested) {
    // Ordered by serial, as the pair is, so the stored placements are compared with the same sides
    // whichever collider's search found the pair.
    const ColliderEntry& first = a.serial < b.serial ? a : b;
    const ColliderEntry& second = a.serial < b.serial ? b : a;
    auto kept = pairTests_.find(pair);
    if (kept != pairTests_.end() && kept->second.firstPlacement == first.placement &&
        kept->second.secondPlacement == second.placement)
        return tested[pair] = kept->second;
    // Measured up to the wider gap even for a new pair, so the kept distance can later answer
    // either limit.
    OverlapTest test(kLeaveGap);
    worlds_.queries.contactPairTest(&a.query, &b.query, test);
    return tested[pair] = PairTest{first.placement, second.placement, test.found, test.nearest};
}

std::set<TriggerPairs::Pair> TriggerOverlaps::Overlaps(const ColliderEntries& colliders) {
    std::set<TriggerPairs::Pair> overlapping;
    std::map<TriggerPairs::Pair, PairTest> tested;
    for (auto& e : colliders) {
        if (!e->inQuery || !e->collider->isTrigger) continue;
        btVector3 mn, mx;
        e->bulletShape()->getAabb(e->pose, mn, mx);
        // The box grows by the gap too; otherwise a pair that has drifted 0.003 apart could be
        // missed here and end early.
        mn -= btVector3(kLeaveGap, kLeaveGap, kLeaveGap);
        mx += btVector3(kLeaveGap, kLeaveGap, kLeaveGap);
        CandidateList candidates;
        worlds_.queryBroadphase.aabbTest(mn, mx, candidates);
        for (ColliderEntry* o : candidates.found) {
            if (o == e.get() || &o->collider->object() == &e->collider->object()) continue;
            // Two colliders without a body both have a null owner, which must not count as sharing
            // one.
            if (o->owner && o->owner == e->owner) continue;
            const TriggerPairs::Pair pair = TriggerPairs::Of(e->serial, o->serial);
            // Two triggers find each other from both sides; the second meeting is skipped.
            if (overlapping.count(pair)) continue;
            // At 0.003 apart a new pair does not count yet, while one already overlapping stays
            // until it is past 0.005.
            if (Test(*e, *o, pair, tested).Within(pairs_.Has(pair) ? kLeaveGap : 0)) overlapping.insert(pair);
        }
    }
    // Replacing the whole map drops the tests of pairs that were not measured or reused this time.
    pairTests_ = std::move(tested);
    return overlapping;
}

std::vector<TriggerOverlaps::Enter> TriggerOverlaps::EntersOf(const std::vector<TriggerPairs::Pair>& entering,
                                                              const ColliderEntries& colliders) const {
    // The lookups below throw on an unknown serial, so colliders must hold whatever the query
    // broadphase can return.
    std::unordered_map<uint64_t, const ColliderEntry*> bySerial;
    for (const auto& e : colliders) bySerial[e->serial] = e.get();
    std::vector<Enter> enters;
    auto side = [&](const ColliderEntry& self, const ColliderEntry& other) {
        Object& own = self.collider->object();
        enters.push_back({&own, self.collider, other.collider});
        // A collider on a child object also reports to its body's object; when both are the same
        // object it hears once.
        if (self.owner && &self.owner->body->object() != &own)
            enters.push_back({&self.owner->body->object(), self.collider, other.collider});
    };
    for (const auto& [a, b] : entering) {
        const ColliderEntry& first = *bySerial.at(a);
        const ColliderEntry& second = *bySerial.at(b);
        side(first, second);
        side(second, first);
    }
    return enters;
}

}  // namespace whittle
