#pragma once
#include "platform/core/Math.h"

namespace whittle {

// An axis-aligned box.
struct Bounds {
    vec3 center{0, 0, 0};
    vec3 extents{0, 0, 0};  // half the size
    vec3 min() const { return center - extents; }
    vec3 max() const { return center + extents; }
    vec3 size() const { return extents * 2.0f; }
    static Bounds FromMinMax(const vec3& mn, const vec3& mx) { return {(mn + mx) * 0.5f, (mx - mn) * 0.5f}; }
    bool Contains(const vec3& p) const;
    void Encapsulate(const vec3& p);
    // The box round this one's eight corners carried by a matrix.
    Bounds Transformed(const mat4& m) const;
};

}  // namespace whittle
