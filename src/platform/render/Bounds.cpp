#include "platform/render/Bounds.h"

namespace whittle {

bool Bounds::Contains(const vec3& p) const {
    vec3 mn = min(), mx = max();
    return p.x >= mn.x && p.y >= mn.y && p.z >= mn.z && p.x <= mx.x && p.y <= mx.y && p.z <= mx.z;
}

void Bounds::Encapsulate(const vec3& p) { *this = FromMinMax(glm::min(min(), p), glm::max(max(), p)); }

}  // namespace whittle
