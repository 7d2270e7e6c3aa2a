#pragma once
#include <memory>
#include <vector>

#include "platform/core/WorldSystem.h"
#include "platform/physics/LayerMask.h"
#include "platform/physics/PointerOwner.h"
#include "platform/physics/RaycastHit.h"
#include "platform/render/Ray.h"

namespace whittle {

class Collider;
class Rigidbody;
class World;

// The world's physics on Bullet: colliders follow their objects, bodies are simulated at the
// frame time and write their pose back, trigger pairs report their enters, and the pointer's
// presses go to colliders. Colliders and bodies join while they are enabled.
class PhysicsWorld : public WorldSystem {
public:
    PhysicsWorld();
    ~PhysicsWorld() override;

    static PhysicsWorld* Of(const World& world);

    void Physics() override;
    void Pointer() override;

    void Add(Collider& collider);
    void Remove(Collider& collider);
    // The collider's shape changed without its transform: the next cast reads it again.
    void Reshape(const Collider& collider);
    // The two pass through each other in the simulation (rays still see both), while both stay in
    // the world; a collider on a body stands for its whole body.
    void IgnoreCollision(const Collider& a, const Collider& b, bool ignore = true);
    void Add(Rigidbody& body);
    void Remove(Rigidbody& body);

    bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance, const LayerMask& mask);
    std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance, const LayerMask& mask);

private:
    struct State;
    std::unique_ptr<State> state_;
    PointerOwner pointer_;
};

}  // namespace whittle
