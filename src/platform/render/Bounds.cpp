/*
 * Tests, grows and transforms a box through its corners, though it is stored as a centre and half
 * size.
 */
#include "platform/render/Bounds.h"

namespace whittle {

bool Bounds::Contains(const vec3& p) const {
    vec3 mn = min(), mx = max();
    return p.x >= mn.x && p.y >= mn.y && p.z >= mn.z && p.x <= mx.x && p.y <= mx.y && p.z <= mx.z;
}

void Bounds::Encapsulate(const vec3& p) { *this = FromMinMax(glm::min(min(), p), glm::max(max(), p)); }

Bounds Bounds::Transformed(const mat4& m) const {
    Bounds world;
    for (int corner = 0; corner < 8; ++corner) {
        // Bits 0, 1 and 2 pick the side on x, y and z: corner 5 is (1, -1, 1).
        vec3 sign((corner & 1) ? 1 : -1, (corner & 2) ? 1 : -1, (corner & 4) ? 1 : -1);
        vec3 p = vec3(m * vec4(center + sign * extents, 1));
        // Starting at the first corner keeps the default box's origin out of the result.
        if (corner == 0) world = Bounds{p, vec3(0)};
        else world.Encapsulate(p);
    }
    return world;
}

}  // namespace whittle
