#pragma once
#include <map>
#include <set>
#include <vector>

#include <btBulletCollisionCommon.h>

#include "platform/core/Ref.h"
#include "platform/physics/internal/ColliderEntry.h"
#include "platform/physics/internal/TriggerPairs.h"

namespace whittle {

class Object;
struct BulletWorlds;

// Tested after the step on the query world: a pair with a trigger begins when the shapes touch and
// ends only once they are a small gap apart. Pairs on one object or one body are left out.
class TriggerOverlaps {
public:
    // One side of a new pair: `receiver` hears that `self` met `other`.
    struct Enter {
        Ref<Object> receiver;
        Ref<Collider> self;
        Ref<Collider> other;
    };

    explicit TriggerOverlaps(BulletWorlds& worlds);

    // Both sides of each pair that began this step, the earlier joined first: its object, then its
    // body's object.
    std::vector<Enter> Update(const ColliderEntries& colliders);
    // A collider that left the physics ends its pairs.
    void Forget(uint64_t serial) { pairs_.Forget(serial); }

private:
    // A pair's last contact test, kept while neither side's shape or pose changes: volumes that
    // rest against their neighbours would otherwise be tested again on every step.
    struct PairTest {
        uint64_t firstPlacement = 0, secondPlacement = 0;
        bool found = false;
        btScalar nearest = 0;
        bool Within(btScalar limit) const { return found && nearest <= limit; }
    };

    PairTest Test(ColliderEntry& a, ColliderEntry& b, const TriggerPairs::Pair& pair,
                  std::map<TriggerPairs::Pair, PairTest>& tested);
    std::set<TriggerPairs::Pair> Overlaps(const ColliderEntries& colliders);
    std::vector<Enter> EntersOf(const std::vector<TriggerPairs::Pair>& entering,
                                const ColliderEntries& colliders) const;

    BulletWorlds& worlds_;
    TriggerPairs pairs_;
    std::map<TriggerPairs::Pair, PairTest> pairTests_;
};

}  // namespace whittle
