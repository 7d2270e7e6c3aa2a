#include "cutting/CameraFollow.h"

#include "platform/scene/Registry.h"
#include "platform/scene/SceneCheck.h"

namespace whittle {

void CameraFollow::OnEnable() { offset = follow->transform().position() - transform().position(); }

void CameraFollow::Update() {
    vec3 own = transform().position();
    transform().SetPosition(vec3(follow->transform().position().x - offset.x, own.y, own.z));
}

WHITTLE_COMPONENT(CameraFollow) {
    type.Field("follow", &CameraFollow::follow)
        .Field("offset", &CameraFollow::offset)
        .Check([](const CameraFollow& c, const SceneCheck& s) {
            // A switched-off follow gets its target from the station that switches it on.
            if (c.enabled() && !c.follow.alive())
                s.Fail("follow", "a CameraFollow that starts switched on needs what it follows, found none");
        });
}

}  // namespace whittle
