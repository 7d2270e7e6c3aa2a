#include "cutting/CameraFollow.h"

#include "platform/scene/Registry.h"

namespace whittle {

void CameraFollow::OnEnable() { offset = follow->transform().position() - transform().position(); }

void CameraFollow::Update() {
    vec3 own = transform().position();
    transform().SetPosition(vec3(follow->transform().position().x - offset.x, own.y, own.z));
}

WHITTLE_COMPONENT(CameraFollow) { type.Field("follow", &CameraFollow::follow).Field("offset", &CameraFollow::offset); }

}  // namespace whittle
