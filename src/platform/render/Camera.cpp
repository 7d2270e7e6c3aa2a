#include "platform/render/Camera.h"

#include "platform/core/World.h"

namespace whittle {

Camera* Camera::main() {
    if (!World::exists()) return nullptr;
    for (Object* o : World::current().FindAllWithTag("MainCamera"))
        for (Camera* c : o->GetAll<Camera>())
            if (c->isActiveAndEnabled()) return c;
    return nullptr;
}

}  // namespace whittle

#include "platform/scene/Registry.h"

namespace whittle {
WHITTLE_COMPONENT(Camera) {
    type.Field("orthographic", &Camera::orthographic)
        .Field("fieldOfView", &Camera::fieldOfView)
        .Field("orthographicSize", &Camera::orthographicSize)
        .Field("nearClipPlane", &Camera::nearClipPlane)
        .Field("farClipPlane", &Camera::farClipPlane)
        .Field("backgroundColor", &Camera::backgroundColor);
}
}  // namespace whittle
