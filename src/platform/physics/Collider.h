#pragma once
#include <memory>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/render/Bounds.h"

namespace whittle {

class ColliderSync;
class Mesh;
struct ColliderShape;

// Base of every collider. The collider's physics layer is its object's `layer`; it takes part in
// physics, ray casts and pointer presses while it is enabled on an active object.
class Collider : public Component {
public:
    bool isTrigger = false;
    vec3 center{0, 0, 0};  // local offset of the shape, local units

    // World-space box around the shape as placed now.
    Bounds bounds() const;
    // Fits the shape to a mesh in the object's local space.
    virtual void FitToMesh(const std::shared_ptr<Mesh>& mesh) = 0;

    void OnEnable() override;
    void OnDisable() override;

protected:
    virtual Bounds WorldBounds() const = 0;
    // The shape's local box (center included) carried into the world by the object's transform.
    Bounds TransformedBounds(const Bounds& local) const;
    vec3 WorldCenter() const;
    // Call after changing the shape from code, so that ray casts before the next step see it.
    void Reshaped() const;

private:
    // Only the physics reads the shape: its type is the package's own.
    friend class ColliderSync;

    // The shape to build for the object's absolute scale; `needsConvex`: on a Rigidbody or a trigger.
    virtual ColliderShape Shape(const vec3& absScale, bool needsConvex) = 0;
};

}  // namespace whittle
