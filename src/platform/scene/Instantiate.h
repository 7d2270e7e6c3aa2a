#pragma once
#include "platform/core/Math.h"

namespace whittle {

class Object;

// Deep-copies an object with its children and components at the scene root. Fields are copied
// through the registry; references into the original's subtree point into the copy.
Object& Instantiate(const Object& original, const vec3& position, const quat& rotation);
Object& Instantiate(const Object& original);

}  // namespace whittle
