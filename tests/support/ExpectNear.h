#pragma once
#include <gtest/gtest.h>

#include "platform/core/Math.h"

namespace whittle::test {

// Component-wise closeness of two points, with both printed when they differ.
inline void ExpectNear(const vec3& a, const vec3& b, float tolerance = 1e-4f) {
    EXPECT_NEAR(a.x, b.x, tolerance);
    EXPECT_NEAR(a.y, b.y, tolerance);
    EXPECT_NEAR(a.z, b.z, tolerance);
}

}  // namespace whittle::test
