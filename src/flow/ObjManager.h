#pragma once
#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace whittle {

// Makes its object hop along a sine arch to a point; physics takes over where the hop ends.
class ObjManager : public Component {
public:
    void SinGoPosition(float height, vec3 position, float duration);
    static vec3 SinHeight(float t, float height);
    void RemoveRigidBody();
    void AddRigidBody();

private:
    Sequence SinGoStream(float height, vec3 position, float duration);
};

}  // namespace whittle
