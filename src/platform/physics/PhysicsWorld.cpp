#include "platform/physics/PhysicsWorld.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <unordered_map>

#include <btBulletDynamicsCommon.h>

#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "platform/physics/internal/BuiltShape.h"
#include "platform/physics/internal/BulletMath.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/internal/IgnoredPairs.h"
#include "platform/physics/internal/TriangleTrees.h"
#include "platform/physics/internal/TriggerPairs.h"

namespace whittle {
namespace {
constexpr btScalar kFriction = 0.6f;

bool SamePose(const btTransform& a, const btTransform& b) {
    return a.getOrigin() == b.getOrigin() && a.getRotation() == b.getRotation();
}

// Colliders, bodies, trigger pairs and rays: their entries, then the state's steps, then the
// system's calls, each in that order.

// ---- Colliders ----

struct BodyEntry;

struct ColliderEntry {
    Collider* collider = nullptr;
    uint64_t serial = 0;
    bool built = false;
    ColliderShape wanted;
    std::unique_ptr<BuiltShape> shape;
    btCollisionObject query;  // in the query world: rays, triggers, the pointer
    bool inQuery = false;
    btCollisionObject solid;  // in the simulation, for colliders without a body
    bool inSolid = false;
    BodyEntry* owner = nullptr;
    btTransform pose = btTransform::getIdentity();
    uint64_t followedStamp = 0;  // the transform's world stamp when it was last followed
    uint64_t placement = 0;      // counts the changes of the shape or pose that queries see
    vec3 position{0, 0, 0};
    quat rotation{1, 0, 0, 0};

    btCollisionShape* bulletShape() const { return shape ? shape->shape.get() : nullptr; }
};

// ---- Bodies ----

struct BodyChild {
    btCollisionShape* shape;
    btTransform local;
    bool operator==(const BodyChild& o) const { return shape == o.shape && SamePose(local, o.local); }
};

struct BodyEntry {
    Rigidbody* body = nullptr;
    uint64_t serial = 0;
    btCompoundShape compound{true, 0};
    std::unique_ptr<btRigidBody> rigid;
    bool inWorld = false;
    std::vector<BodyChild> children;
    float builtMass = -1;
    bool builtKinematic = false;
    bool written = false;  // the transform holds the pose written back last step
    vec3 writtenPosition{0};
    quat writtenRotation{1, 0, 0, 0};
};

// ---- Trigger pairs ----

// A pair that overlaps stays so until it is this far apart, so a body resting against a volume's
// edge does not enter it again on every jitter.
constexpr btScalar kLeaveGap = 0.005f;

// The smallest distance between the two shapes, when it is within the threshold.
struct OverlapTest : btCollisionWorld::ContactResultCallback {
    explicit OverlapTest(btScalar threshold) { m_closestDistanceThreshold = threshold; }
    bool Within(btScalar limit) const { return found && nearest <= limit; }
    btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper*, int, int,
                             const btCollisionObjectWrapper*, int, int) override {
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

// ---- Rays ----

struct RayHits : btCollisionWorld::RayResultCallback {
    RayHits(const LayerMask& mask, bool all) : mask(mask), all(all) {}

    bool needsCollision(btBroadphaseProxy* proxy) const override {
        auto* object = static_cast<btCollisionObject*>(proxy->m_clientObject);
        auto* entry = static_cast<ColliderEntry*>(object->getUserPointer());
        return mask.Contains(entry->collider->object().layer);
    }

    btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorldSpace) override {
        const btCollisionObject* object = r.m_collisionObject;
        auto* entry = static_cast<ColliderEntry*>(object->getUserPointer());
        const btVector3 normal =
            normalInWorldSpace ? r.m_hitNormalLocal : object->getWorldTransform().getBasis() * r.m_hitNormalLocal;
        auto [it, added] = nearest.try_emplace(entry->serial, Hit{r.m_hitFraction, normal, entry});
        if (!added && r.m_hitFraction < it->second.fraction) it->second = Hit{r.m_hitFraction, normal, entry};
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
}  // namespace

struct PhysicsWorld::State {
    btDefaultCollisionConfiguration config;
    btCollisionDispatcher dispatcher{&config};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld dynamics{&dispatcher, &broadphase, &solver, &config};
    // Queries keep no pairs of their own: overlaps are tested where they are asked for.
    btNullPairCache noPairs;
    btDbvtBroadphase queryBroadphase{&noPairs};
    btCollisionDispatcher queryDispatcher{&config};
    btCollisionWorld queries{&queryDispatcher, &queryBroadphase, &config};

    std::vector<std::unique_ptr<ColliderEntry>> colliders;
    std::unordered_map<const Collider*, ColliderEntry*> byCollider;
    std::unordered_map<const Object*, std::vector<ColliderEntry*>> byObject;
    std::vector<const Transform*> changedTransforms;
    std::vector<std::unique_ptr<BodyEntry>> bodies;
    std::unordered_map<const Rigidbody*, BodyEntry*> byBody;
    std::vector<std::unique_ptr<BuiltShape>> retired;  // may still sit in a body until its next rebuild
    TriggerPairs pairs;
    IgnoredPairs ignored;
    uint64_t nextSerial = 1;
    bool wakeBodies = false;
    // Colliders or bodies joined or left since every collider was last followed.
    bool membersChanged = true;
    bool reshaped = false;         // a collider's shape changed outside its transform
    uint64_t followedChanges = 0;  // Transform::changeCount() when colliders were last followed

    // The broadphase's own rule, then the ignored pairs.
    struct PairFilter : btOverlapFilterCallback {
        const State* state = nullptr;
        bool needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const override {
            const bool groups = (a->m_collisionFilterGroup & b->m_collisionFilterMask) != 0 &&
                                (b->m_collisionFilterGroup & a->m_collisionFilterMask) != 0;
            if (!groups || state->ignored.empty()) return groups;
            return !state->Ignores(static_cast<const btCollisionObject*>(a->m_clientObject),
                                   static_cast<const btCollisionObject*>(b->m_clientObject));
        }
    } pairFilter;

    State() {
        dynamics.setGravity(btVector3(0, 0, 0));
        pairFilter.state = this;
        dynamics.getPairCache()->setOverlapFilterCallback(&pairFilter);
    }
    ~State() {
        for (auto& b : bodies)
            if (b->inWorld) dynamics.removeRigidBody(b->rigid.get());
        for (auto& c : colliders) LeaveWorlds(*c);
    }

    // ---- Ignored pairs ----

    // What stands for the collider in the simulation: its body's, or its own when it has none.
    btCollisionObject* SimulatedAs(const Collider& c) const {
        auto it = byCollider.find(&c);
        if (it == byCollider.end()) return nullptr;
        ColliderEntry& e = *it->second;
        if (e.owner) return e.owner->rigid.get();
        return &e.solid;
    }

    bool Ignores(const btCollisionObject* a, const btCollisionObject* b) const {
        for (const auto& [first, second] : ignored.pairs()) {
            const btCollisionObject* x = SimulatedAs(*first);
            const btCollisionObject* y = SimulatedAs(*second);
            if ((x == a && y == b) || (x == b && y == a)) return true;
        }
        return false;
    }

    // A pair already touching is dropped now; the next step meets it again only if it collides.
    void DropTouching(const Collider& a, const Collider& b) {
        btCollisionObject* x = SimulatedAs(a);
        btCollisionObject* y = SimulatedAs(b);
        if (!x || !y || !x->getBroadphaseHandle() || !y->getBroadphaseHandle()) return;
        dynamics.getPairCache()->removeOverlappingPair(x->getBroadphaseHandle(), y->getBroadphaseHandle(), &dispatcher);
        wakeBodies = true;
    }

    // ---- Colliders ----

    // Out of the simulation; the bodies wake, as what they rested on may be gone.
    void LeaveSimulation(ColliderEntry& e) {
        if (!e.inSolid) return;
        dynamics.removeCollisionObject(&e.solid);
        e.inSolid = false;
        wakeBodies = true;
    }

    // Out of the query world and the simulation, until it is followed again.
    void LeaveWorlds(ColliderEntry& e) {
        if (e.inQuery) {
            queries.removeCollisionObject(&e.query);
            e.inQuery = false;
        }
        LeaveSimulation(e);
    }

    BodyEntry* OwnerOf(const Collider& c) const {
        if (byBody.empty()) return nullptr;
        for (const Object* o = &c.object(); o; o = o->parentObject())
            if (const Rigidbody* rb = o->Get<Rigidbody>())
                if (auto it = byBody.find(rb); it != byBody.end()) return it->second;
        return nullptr;
    }

    void ReplaceShape(ColliderEntry& e, const ColliderShape& wanted) {
        std::unique_ptr<BuiltShape> next = BuiltShape::Build(wanted, e.shape.get());
        if (e.shape) retired.push_back(std::move(e.shape));
        e.shape = std::move(next);
        e.wanted = wanted;
        e.built = true;
        ++e.placement;
        LeaveWorlds(e);
    }

    // Shape and pose from the collider's object as it is now; the query world follows at once.
    void Follow(ColliderEntry& e) {
        Collider& c = *e.collider;
        const Transform& t = c.transform();
        e.owner = OwnerOf(c);
        const ColliderShape wanted = c.Shape(glm::abs(t.lossyScale()), e.owner || c.isTrigger);
        if (!e.built || !(wanted == e.wanted)) ReplaceShape(e, wanted);
        const vec3 position = c.center == vec3(0) ? t.position() : t.TransformPoint(c.center);
        const quat rotation = t.rotation();
        const bool moved = position != e.position || rotation != e.rotation;
        if (moved) {
            e.position = position;
            e.rotation = rotation;
            e.pose = btTransform(ToBt(rotation), ToBt(position));
            ++e.placement;
        }
        e.followedStamp = t.worldStamp();
        const btTransform& pose = e.pose;
        if (!e.bulletShape()) return;
        if (!e.inQuery) {
            e.query.setCollisionShape(e.bulletShape());
            e.query.setWorldTransform(pose);
            e.query.setUserPointer(&e);
            queries.addCollisionObject(&e.query);
            e.inQuery = true;
        } else if (moved) {
            e.query.setWorldTransform(pose);
            queries.updateSingleAabb(&e.query);
        }
    }

    // Every collider's shape, owner and pose read afresh.
    void FollowAll() {
        for (auto& e : colliders) Follow(*e);
        membersChanged = false;
        followedChanges = Transform::changeCount();
    }

    // Only the colliders whose transforms changed; nothing at all when no transform changed.
    void FollowMoved() {
        if (membersChanged) return FollowAll();
        if (followedChanges == Transform::changeCount() && !reshaped) return;
        if (reshaped || !Transform::ChangedSince(followedChanges, changedTransforms)) {
            for (auto& e : colliders)
                if (e->followedStamp != e->collider->transform().worldStamp()) Follow(*e);
        } else {
            FollowUnder(changedTransforms);
        }
        followedChanges = Transform::changeCount();
        reshaped = false;
    }

    // The colliders on these few changed transforms and below them, in the order they joined.
    void FollowUnder(const std::vector<const Transform*>& changed) {
        std::vector<ColliderEntry*> under;
        std::vector<const Transform*> pending(changed.begin(), changed.end());
        while (!pending.empty()) {
            const Transform* t = pending.back();
            pending.pop_back();
            if (auto it = byObject.find(&t->object()); it != byObject.end())
                under.insert(under.end(), it->second.begin(), it->second.end());
            pending.insert(pending.end(), t->children().begin(), t->children().end());
        }
        std::sort(under.begin(), under.end(),
                  [](const ColliderEntry* a, const ColliderEntry* b) { return a->serial < b->serial; });
        under.erase(std::unique(under.begin(), under.end()), under.end());
        for (ColliderEntry* e : under)
            if (e->followedStamp != e->collider->transform().worldStamp()) Follow(*e);
    }

    // Colliders without a body stand still in the simulation where their objects are.
    void PlaceSolid(ColliderEntry& e) {
        const bool wanted = e.bulletShape() && !e.collider->isTrigger && !e.owner;
        if (!wanted) return LeaveSimulation(e);
        if (!e.inSolid) {
            e.solid.setCollisionShape(e.bulletShape());
            e.solid.setWorldTransform(e.pose);
            e.solid.setFriction(kFriction);
            e.solid.setUserPointer(&e);
            dynamics.addCollisionObject(&e.solid, btBroadphaseProxy::StaticFilter,
                                        btBroadphaseProxy::AllFilter ^ btBroadphaseProxy::StaticFilter);
            e.inSolid = true;
            wakeBodies = true;
        } else if (!SamePose(e.pose, e.solid.getWorldTransform())) {
            e.solid.setWorldTransform(e.pose);
            wakeBodies = true;
        }
    }

    // ---- Bodies ----

    std::vector<BodyChild> ChildrenOf(const BodyEntry& b, const btTransform& bodyPose) const {
        std::vector<BodyChild> children;
        const btTransform toBody = bodyPose.inverse();
        for (const auto& e : colliders)
            if (e->owner == &b && e->bulletShape() && !e->collider->isTrigger)
                children.push_back({e->bulletShape(), toBody * e->pose});
        return children;
    }

    void Rebuild(BodyEntry& b, std::vector<BodyChild> children) {
        Rigidbody& rb = *b.body;
        if (b.inWorld) dynamics.removeRigidBody(b.rigid.get());
        b.inWorld = false;
        while (b.compound.getNumChildShapes() > 0)
            b.compound.removeChildShapeByIndex(b.compound.getNumChildShapes() - 1);
        for (const BodyChild& child : children) b.compound.addChildShape(child.local, child.shape);
        b.children = std::move(children);
        const btScalar mass = rb.isKinematic ? 0 : std::max(rb.mass, 1e-6f);
        btVector3 inertia(0, 0, 0);
        if (mass > 0 && !b.children.empty()) b.compound.calculateLocalInertia(mass, inertia);
        if (!b.rigid) {
            b.rigid = std::make_unique<btRigidBody>(
                btRigidBody::btRigidBodyConstructionInfo(mass, nullptr, &b.compound, inertia));
            b.rigid->setFriction(kFriction);
            b.rigid->setUserPointer(&b);
        } else {
            b.rigid->setMassProps(mass, inertia);
            b.rigid->updateInertiaTensor();
        }
        int flags = b.rigid->getCollisionFlags() &
                    ~(btCollisionObject::CF_KINEMATIC_OBJECT | btCollisionObject::CF_NO_CONTACT_RESPONSE);
        if (rb.isKinematic) flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
        if (b.children.empty()) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
        b.rigid->setCollisionFlags(flags);
        b.rigid->setActivationState(rb.isKinematic ? DISABLE_DEACTIVATION : ACTIVE_TAG);
        b.rigid->setFlags(b.rigid->getFlags() | BT_DISABLE_WORLD_GRAVITY);
        b.builtMass = rb.mass;
        b.builtKinematic = rb.isKinematic;
        dynamics.addRigidBody(b.rigid.get());
        b.inWorld = true;
    }

    void Prepare(BodyEntry& b) {
        Rigidbody& rb = *b.body;
        const Transform& t = rb.transform();
        const btTransform pose(ToBt(t.rotation()), ToBt(t.position()));
        std::vector<BodyChild> children = ChildrenOf(b, pose);
        const bool fresh = !b.rigid;
        if (fresh || children != b.children || rb.mass != b.builtMass || rb.isKinematic != b.builtKinematic)
            Rebuild(b, std::move(children));
        btRigidBody& body = *b.rigid;
        const bool teleported = !b.written || t.position() != b.writtenPosition || t.rotation() != b.writtenRotation;
        if (fresh || teleported || rb.isKinematic) {
            body.setWorldTransform(pose);
            if (!rb.isKinematic || fresh) body.setInterpolationWorldTransform(pose);
        }
        body.setGravity(rb.useGravity && !rb.isKinematic ? ToBt(Physics::gravity) : btVector3(0, 0, 0));
        body.setDamping(std::clamp(rb.drag, 0.0f, 1.0f), std::clamp(rb.angularDrag, 0.0f, 1.0f));
        if (!rb.isKinematic) {
            body.setLinearVelocity(ToBt(rb.velocity_));
            body.setAngularVelocity(ToBt(rb.angularVelocity_));
            body.applyCentralForce(ToBt(rb.force_));
        }
        if (rb.wake_ || teleported || rb.force_ != vec3(0) || wakeBodies) body.activate(true);
        rb.force_ = vec3(0);
        rb.wake_ = false;
    }

    void WriteBack(BodyEntry& b) {
        Rigidbody& rb = *b.body;
        Transform& t = rb.transform();
        btRigidBody& body = *b.rigid;
        if (!rb.isKinematic) {
            const btTransform& pose = body.getWorldTransform();
            t.SetPositionAndRotation(ToVec(pose.getOrigin()), ToQuat(pose.getRotation()));
            rb.velocity_ = ToVec(body.getLinearVelocity());
            rb.angularVelocity_ = ToVec(body.getAngularVelocity());
        }
        rb.sleeping_ = body.getActivationState() == ISLAND_SLEEPING;
        // What the transform reads back, so a pose the game did not touch is not taken as a move.
        b.writtenPosition = t.position();
        b.writtenRotation = t.rotation();
        b.written = true;
    }

    void Simulate(float dt) {
        FollowAll();
        for (auto& e : colliders) PlaceSolid(*e);
        for (auto& b : bodies) Prepare(*b);
        wakeBodies = false;
        if (dt > 0) dynamics.stepSimulation(dt, 0, dt);
        for (auto& b : bodies) WriteBack(*b);
        retired.clear();
        FollowMoved();
    }

    // ---- Trigger pairs ----

    // A pair's last contact test, kept while neither side's shape or pose changes: volumes that
    // rest against their neighbours would otherwise be tested again on every step.
    struct PairTest {
        uint64_t firstPlacement = 0, secondPlacement = 0;
        bool found = false;
        btScalar nearest = 0;
        bool Within(btScalar limit) const { return found && nearest <= limit; }
    };
    std::map<TriggerPairs::Pair, PairTest> pairTests;

    PairTest Test(ColliderEntry& a, ColliderEntry& b, const TriggerPairs::Pair& pair,
                  std::map<TriggerPairs::Pair, PairTest>& tested) {
        const ColliderEntry& first = a.serial < b.serial ? a : b;
        const ColliderEntry& second = a.serial < b.serial ? b : a;
        auto kept = pairTests.find(pair);
        if (kept != pairTests.end() && kept->second.firstPlacement == first.placement &&
            kept->second.secondPlacement == second.placement)
            return tested[pair] = kept->second;
        OverlapTest test(kLeaveGap);
        queries.contactPairTest(&a.query, &b.query, test);
        return tested[pair] = PairTest{first.placement, second.placement, test.found, test.nearest};
    }

    std::set<TriggerPairs::Pair> Overlaps() {
        std::set<TriggerPairs::Pair> overlapping;
        std::map<TriggerPairs::Pair, PairTest> tested;
        for (auto& e : colliders) {
            if (!e->inQuery || !e->collider->isTrigger) continue;
            btVector3 mn, mx;
            e->bulletShape()->getAabb(e->pose, mn, mx);
            mn -= btVector3(kLeaveGap, kLeaveGap, kLeaveGap);
            mx += btVector3(kLeaveGap, kLeaveGap, kLeaveGap);
            CandidateList candidates;
            queryBroadphase.aabbTest(mn, mx, candidates);
            for (ColliderEntry* o : candidates.found) {
                if (o == e.get() || &o->collider->object() == &e->collider->object()) continue;
                if (o->owner && o->owner == e->owner) continue;
                const TriggerPairs::Pair pair = TriggerPairs::Of(e->serial, o->serial);
                if (overlapping.count(pair)) continue;
                if (Test(*e, *o, pair, tested).Within(pairs.Has(pair) ? kLeaveGap : 0)) overlapping.insert(pair);
            }
        }
        pairTests = std::move(tested);
        return overlapping;
    }

    struct Enter {
        Ref<Object> receiver;
        Ref<Collider> self;
        Ref<Collider> other;
    };

    // Both sides of each new pair, the earlier joined first: its object, then its body's object.
    std::vector<Enter> EntersOf(const std::vector<TriggerPairs::Pair>& entering) const {
        std::unordered_map<uint64_t, const ColliderEntry*> bySerial;
        for (const auto& e : colliders) bySerial[e->serial] = e.get();
        std::vector<Enter> enters;
        auto side = [&](const ColliderEntry& self, const ColliderEntry& other) {
            Object& own = self.collider->object();
            enters.push_back({&own, self.collider, other.collider});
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

    // ---- Rays ----

    bool Cast(const Ray& ray, float maxDistance, RayHits& hits, float& length) {
        FollowMoved();
        const float dirLength = glm::length(ray.direction);
        if (!(dirLength > 0) || !(maxDistance >= 0)) return false;
        if (queries.getNumCollisionObjects() == 0) return false;
        // An endless ray ends just past the farthest collider.
        btVector3 mn, mx;
        queryBroadphase.getBroadphaseAabb(mn, mx);
        float reach = 0;
        for (int corner = 0; corner < 8; ++corner) {
            const vec3 p((corner & 1) ? mx.x() : mn.x(), (corner & 2) ? mx.y() : mn.y(),
                         (corner & 4) ? mx.z() : mn.z());
            reach = std::max(reach, glm::length(p - ray.origin));
        }
        length = std::min(maxDistance, reach + 1);
        const vec3 direction = ray.direction / dirLength;
        TriangleTrees::FinishBuilding();
        queries.rayTest(ToBt(ray.origin), ToBt(ray.origin + direction * length), hits);
        return !hits.nearest.empty();
    }

    std::vector<RaycastHit> Hits(const Ray& ray, float maxDistance, const LayerMask& mask, bool all) {
        RayHits hits(mask, all);
        float length = 0;
        std::vector<RaycastHit> out;
        if (!Cast(ray, maxDistance, hits, length)) return out;
        const vec3 direction = glm::normalize(ray.direction);
        std::vector<std::pair<float, uint64_t>> order;
        for (const auto& [serial, h] : hits.nearest) {
            RaycastHit hit;
            hit.distance = h.fraction * length;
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
        std::sort(index.begin(), index.end(), [&](size_t a, size_t b) { return order[a] < order[b]; });
        std::vector<RaycastHit> sorted;
        for (size_t i : index) sorted.push_back(out[i]);
        if (!all && sorted.size() > 1) sorted.resize(1);
        return sorted;
    }
};

PhysicsWorld::PhysicsWorld() : state_(std::make_unique<State>()) {}
PhysicsWorld::~PhysicsWorld() = default;

PhysicsWorld* PhysicsWorld::Of(const World& world) { return world.system<PhysicsWorld>(); }

// ---- Colliders ----

void PhysicsWorld::Add(Collider& collider) {
    if (state_->byCollider.count(&collider)) return;
    auto entry = std::make_unique<ColliderEntry>();
    entry->collider = &collider;
    entry->serial = state_->nextSerial++;
    state_->byCollider[&collider] = entry.get();
    state_->byObject[&collider.object()].push_back(entry.get());
    state_->colliders.push_back(std::move(entry));
    state_->membersChanged = true;
}

void PhysicsWorld::Remove(Collider& collider) {
    State& s = *state_;
    auto it = s.byCollider.find(&collider);
    if (it == s.byCollider.end()) return;
    ColliderEntry& e = *it->second;
    s.LeaveWorlds(e);
    // A body must not keep a shape that is about to go.
    if (btCollisionShape* shape = e.bulletShape())
        for (auto& b : s.bodies) {
            const bool inBody = std::any_of(b->children.begin(), b->children.end(),
                                            [shape](const BodyChild& child) { return child.shape == shape; });
            if (!inBody) continue;
            b->compound.removeChildShape(shape);
            b->children.clear();  // rebuilt at the next step
            b->builtMass = -1;
        }
    if (e.shape) s.retired.push_back(std::move(e.shape));
    s.pairs.Forget(e.serial);
    s.ignored.Forget(collider);
    s.byCollider.erase(it);
    if (auto on = s.byObject.find(&collider.object()); on != s.byObject.end()) {
        std::erase(on->second, &e);
        if (on->second.empty()) s.byObject.erase(on);
    }
    std::erase_if(s.colliders, [&](const auto& c) { return c.get() == &e; });
}

void PhysicsWorld::Reshape(const Collider& collider) {
    auto it = state_->byCollider.find(&collider);
    if (it == state_->byCollider.end()) return;
    it->second->followedStamp = 0;
    state_->reshaped = true;
}

void PhysicsWorld::IgnoreCollision(const Collider& a, const Collider& b, bool ignore) {
    State& s = *state_;
    if (!s.byCollider.count(&a) || !s.byCollider.count(&b) || !s.ignored.Set(a, b, ignore)) return;
    if (ignore) s.DropTouching(a, b);
    else s.wakeBodies = true;
}

// ---- Bodies ----

void PhysicsWorld::Add(Rigidbody& body) {
    if (state_->byBody.count(&body)) return;
    auto entry = std::make_unique<BodyEntry>();
    entry->body = &body;
    entry->serial = state_->nextSerial++;
    state_->byBody[&body] = entry.get();
    state_->bodies.push_back(std::move(entry));
    state_->membersChanged = true;
}

void PhysicsWorld::Remove(Rigidbody& body) {
    State& s = *state_;
    auto it = s.byBody.find(&body);
    if (it == s.byBody.end()) return;
    BodyEntry& b = *it->second;
    if (b.inWorld) s.dynamics.removeRigidBody(b.rigid.get());
    for (auto& e : s.colliders)
        if (e->owner == &b) e->owner = nullptr;
    s.byBody.erase(it);
    std::erase_if(s.bodies, [&](const auto& p) { return p.get() == &b; });
    s.membersChanged = true;
}

// ---- Trigger pairs (after the step) ----

void PhysicsWorld::Physics() {
    State& s = *state_;
    s.Simulate(Time::deltaTime());
    for (const State::Enter& enter : s.EntersOf(s.pairs.Update(s.Overlaps()))) {
        Object* receiver = enter.receiver.get();
        if (!receiver || !enter.self.alive() || !enter.other.alive()) continue;
        // A handler may add or remove components: walk by index and skip the gone.
        for (size_t i = 0; i < receiver->components().size() && enter.other.alive(); ++i) {
            Component* c = receiver->components()[i].get();
            if (c->alive() && c->isActiveAndEnabled()) c->OnTriggerEnter(*enter.other);
        }
    }
}

// ---- Rays ----

void PhysicsWorld::Pointer() { pointer_.Pointer(*this); }

bool PhysicsWorld::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance, const LayerMask& mask) {
    std::vector<RaycastHit> hits = state_->Hits(ray, maxDistance, mask, false);
    if (hits.empty()) return false;
    hit = hits.front();
    return true;
}

std::vector<RaycastHit> PhysicsWorld::RaycastAll(const Ray& ray, float maxDistance, const LayerMask& mask) {
    return state_->Hits(ray, maxDistance, mask, true);
}

}  // namespace whittle
