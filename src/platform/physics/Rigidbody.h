#pragma once
#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace whittle {

enum class ForceMode { Force, Impulse, VelocityChange };

// A simulated body made of the colliders on its object and on children without a body of their
// own. Its simulated pose is written back to the transform each frame; removing it takes effect
// at once.
class Rigidbody : public Component {
public:
    float mass = 1;  // kilograms; below 1e-6 counts as 1e-6
    bool useGravity = true;
    bool isKinematic = false;   // moved by its transform only, never by the simulation
    float drag = 0;             // clamped to [0, 1]
    float angularDrag = 0.05f;  // clamped to [0, 1]

    vec3 velocity() const { return velocity_; }  // world units per second
    void SetVelocity(vec3 v);
    vec3 angularVelocity() const { return angularVelocity_; }  // radians per second
    void SetAngularVelocity(vec3 w);
    // Force: spread over the next physics step; Impulse: changes velocity by impulse / mass;
    // VelocityChange: adds to the velocity whatever the mass.
    void AddForce(vec3 force, ForceMode mode = ForceMode::Force);
    bool IsSleeping() const { return sleeping_; }
    void WakeUp();

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class BodySimulation;

    vec3 velocity_{0, 0, 0};
    vec3 angularVelocity_{0, 0, 0};
    vec3 force_{0, 0, 0};
    bool sleeping_ = false;
    bool wake_ = false;
};

}  // namespace whittle
