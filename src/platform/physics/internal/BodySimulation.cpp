/*
 * Runs the rigid bodies through Bullet, with the transforms as the game's side of the exchange.
 * For each body, Step has Prepare collect the owned colliders, rebuild the compound if they or the
 * mass settings changed, and hand over pose, velocity and force; after the Bullet step, WriteBack
 * returns the results. The pose last written is remembered, so that a transform moved by the game
 * can be told from one moved by the simulation. Entries own their Bullet body but only borrow the
 * collider shapes, so DropShape must run before a shape is freed.
 */
#include "platform/physics/internal/BodySimulation.h"

#include <algorithm>

#include "platform/core/Object.h"
#include "platform/core/Transform.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/internal/BulletWorlds.h"

namespace whittle {

BodySimulation::BodySimulation(BulletWorlds& worlds) : worlds_(worlds) {}

BodySimulation::~BodySimulation() { LeaveWorld(); }

BodyEntry* BodySimulation::Find(const Rigidbody& body) const {
    auto it = byBody_.find(&body);
    return it == byBody_.end() ? nullptr : it->second;
}

void BodySimulation::Add(Rigidbody& body, uint64_t serial) {
    auto entry = std::make_unique<BodyEntry>();
    entry->body = &body;
    entry->serial = serial;
    byBody_[&body] = entry.get();
    bodies_.push_back(std::move(entry));
}

void BodySimulation::Remove(BodyEntry& b) {
    if (b.inWorld) worlds_.dynamics.removeRigidBody(b.rigid.get());
    byBody_.erase(b.body);
    // This frees b, so the map entry had to go first, while b.body could still be read.
    std::erase_if(bodies_, [&](const auto& p) { return p.get() == &b; });
}

void BodySimulation::LeaveWorld() {
    for (auto& b : bodies_)
        if (b->inWorld) {
            worlds_.dynamics.removeRigidBody(b->rigid.get());
            // Clearing the flag lets this run twice, as it does when State's destructor is
            // followed by the one here.
            b->inWorld = false;
        }
}

BodyEntry* BodySimulation::OwnerOnChain(const Collider& c) const {
    for (const Object* o = &c.object(); o; o = o->parentObject())
        if (const Rigidbody* rb = o->Get<Rigidbody>())
            if (auto it = byBody_.find(rb); it != byBody_.end()) return it->second;
    return nullptr;
}

void BodySimulation::DropShape(btCollisionShape* shape) {
    for (auto& b : bodies_) {
        const bool inBody = std::any_of(b->children.begin(), b->children.end(),
                                        [shape](const BodyEntry::Child& child) { return child.shape == shape; });
        if (!inBody) continue;
        b->compound.removeChildShape(shape);
        b->children.clear();  // rebuilt at the next step
        // If the dropped shape was the only child, the old and new lists are both empty and
        // compare equal; the differing mass is what makes Prepare rebuild.
        b->builtMass = -1;
    }
}

std::vector<BodyEntry::Child> BodySimulation::ChildrenOf(const BodyEntry& b, const btTransform& bodyPose,
                                                         const ColliderEntries& colliders) const {
    std::vector<BodyEntry::Child> children;
    const btTransform toBody = bodyPose.inverse();
    for (const auto& e : colliders)
        if (e->owner == &b && e->bulletShape() && !e->collider->isTrigger)
            children.push_back({e->bulletShape(), toBody * e->pose});
    return children;
}

void BodySimulation::Rebuild(BodyEntry& b, std::vector<BodyEntry::Child> children) {
    Rigidbody& rb = *b.body;
    // Bullet picks the collision filter when a body is added, from whether it is static or
    // kinematic, so the body leaves the world before its flags change and joins again at the end.
    if (b.inWorld) worlds_.dynamics.removeRigidBody(b.rigid.get());
    b.inWorld = false;
    while (b.compound.getNumChildShapes() > 0) b.compound.removeChildShapeByIndex(b.compound.getNumChildShapes() - 1);
    for (const BodyEntry::Child& child : children) b.compound.addChildShape(child.local, child.shape);
    b.children = std::move(children);
    // Bullet takes a mass of 0 as immovable, which suits kinematic bodies; for others the lower
    // limit keeps a mass of 0 movable.
    const btScalar mass = rb.isKinematic ? 0 : std::max(rb.mass, 1e-6f);
    btVector3 inertia(0, 0, 0);
    if (mass > 0 && !b.children.empty()) b.compound.calculateLocalInertia(mass, inertia);
    if (!b.rigid) {
        b.rigid = std::make_unique<btRigidBody>(
            btRigidBody::btRigidBodyConstructionInfo(mass, nullptr, &b.compound, inertia));
        b.rigid->setFriction(BulletWorlds::kFriction);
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
    // Without this flag addRigidBody would replace the body's gravity with the world's, which is
    // zero; Prepare sets it for each body instead.
    b.rigid->setFlags(b.rigid->getFlags() | BT_DISABLE_WORLD_GRAVITY);
    // The mass as given, not the limited one: Prepare compares it with rb.mass, and a mass of 0
    // stored as 1e-6 would cause a rebuild at every step.
    b.builtMass = rb.mass;
    b.builtKinematic = rb.isKinematic;
    worlds_.dynamics.addRigidBody(b.rigid.get());
    b.inWorld = true;
}

void BodySimulation::Prepare(BodyEntry& b, const ColliderEntries& colliders) {
    Rigidbody& rb = *b.body;
    const Transform& t = rb.transform();
    const btTransform pose(ToBt(t.rotation()), ToBt(t.position()));
    std::vector<BodyEntry::Child> children = ChildrenOf(b, pose, colliders);
    const bool fresh = !b.rigid;
    if (fresh || children != b.children || rb.mass != b.builtMass || rb.isKinematic != b.builtKinematic)
        Rebuild(b, std::move(children));
    btRigidBody& body = *b.rigid;
    // True before the first write back as well, so a new body starts at its transform.
    const bool teleported = !b.written || t.position() != b.writtenPosition || t.rotation() != b.writtenRotation;
    if (fresh || teleported || rb.isKinematic) {
        body.setWorldTransform(pose);
        // For a kinematic body the old interpolation pose stays, since Bullet derives its velocity
        // from the difference between the two. A fresh one has no earlier pose, and would seem to
        // have moved from the origin.
        if (!rb.isKinematic || fresh) body.setInterpolationWorldTransform(pose);
    }
    body.setGravity(rb.useGravity && !rb.isKinematic ? ToBt(Physics::gravity) : btVector3(0, 0, 0));
    body.setDamping(std::clamp(rb.drag, 0.0f, 1.0f), std::clamp(rb.angularDrag, 0.0f, 1.0f));
    if (!rb.isKinematic) {
        body.setLinearVelocity(ToBt(rb.velocity_));
        body.setAngularVelocity(ToBt(rb.angularVelocity_));
        body.applyCentralForce(ToBt(rb.force_));
    }
    // Setting a velocity or force does not wake a sleeping body in Bullet, so it is done here.
    if (rb.wake_ || teleported || rb.force_ != vec3(0) || wakeAll_) body.activate(true);
    rb.force_ = vec3(0);
    rb.wake_ = false;
}

void BodySimulation::WriteBack(BodyEntry& b) {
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

void BodySimulation::Step(float dt, const ColliderEntries& colliders) {
    for (auto& b : bodies_) Prepare(*b, colliders);
    wakeAll_ = false;
    // With zero substeps allowed, Bullet advances by the whole dt in one step, leaving no
    // remainder to interpolate. At a dt of 0 the poses are still placed and written back.
    if (dt > 0) worlds_.dynamics.stepSimulation(dt, 0, dt);
    for (auto& b : bodies_) WriteBack(*b);
}

}  // namespace whittle
