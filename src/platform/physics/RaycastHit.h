#pragma once
#include "platform/core/Math.h"

namespace whittle {

class Collider;
class Object;

struct RaycastHit {
    vec3 point{0, 0, 0};
    vec3 normal{0, 0, 0};  // faces the ray's origin
    float distance = 0;
    Collider* collider = nullptr;

    Object* object() const;
};

}  // namespace whittle
