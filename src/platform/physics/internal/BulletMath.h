#pragma once
#include <LinearMath/btQuaternion.h>
#include <LinearMath/btTransform.h>
#include <LinearMath/btVector3.h>

#include "platform/core/Math.h"

namespace whittle {

// Between the engine's vectors and quaternions and Bullet's. Engine-internal, like Bullet itself.
inline btVector3 ToBt(const vec3& v) { return btVector3(v.x, v.y, v.z); }
inline btQuaternion ToBt(const quat& q) { return btQuaternion(q.x, q.y, q.z, q.w); }
inline vec3 ToVec(const btVector3& v) { return vec3(v.x(), v.y(), v.z()); }
inline quat ToQuat(const btQuaternion& q) { return quat(q.w(), q.x(), q.y(), q.z()); }

inline bool SamePose(const btTransform& a, const btTransform& b) {
    return a.getOrigin() == b.getOrigin() && a.getRotation() == b.getRotation();
}

}  // namespace whittle
