/*
 * Tells a tap from a swipe when the pointer is released: a tap stamps the decal, a swipe slices
 * the object. The press stores its screen position and any hit on this object. The release works
 * from those values, so a press must come first.
 */
#include "WorkshopPiece.h"

#include "platform/core/Input.h"
#include "platform/core/Object.h"
#include "platform/core/Time.h"
#include "platform/physics/Physics.h"
#include "platform/render/Camera.h"
#include "platform/scene/Registry.h"
#include "platform/slice/Sliceable.h"

namespace whittle {

void WorkshopPiece::OnPointerDown() {
    pressedAt_ = Input::position();
    onPiece_ = PointOnPiece(pressedAt_, pressPoint_);
}

void WorkshopPiece::OnPointerUp() {
    vec2 releasedAt = Input::position();
    // A release exactly swipePixels away, 40 by default, already counts as a swipe, wherever the
    // press landed.
    if (glm::distance(releasedAt, pressedAt_) >= swipePixels) {
        CutAlongSwipe(pressedAt_, releasedAt);
        return;
    }
    if (!onPiece_ || !painter.alive()) return;
    vec3 toPiece = pressPoint_ - Camera::main()->transform().position();
    painter->PointStamp(false, 0, 100, int(Time::frameCount()), pressPoint_, Math::LookRotation(toPiece, Math::Up()));
}

bool WorkshopPiece::PointOnPiece(const vec2& screen, vec3& point) const {
    // Other objects in front do not block the press; on a miss `point` keeps its old value.
    for (const RaycastHit& hit : Physics::RaycastAll(Camera::main()->ScreenPointToRay(screen)))
        if (hit.object() == &object()) {
            point = hit.point;
            return true;
        }
    return false;
}

// The cut is the plane through the eye that holds both ends of the swipe.
void WorkshopPiece::CutAlongSwipe(const vec2& from, const vec2& to) {
    const Camera& camera = *Camera::main();
    Ray a = camera.ScreenPointToRay(from), b = camera.ScreenPointToRay(to);
    vec3 normal = glm::cross(a.direction, b.direction);
    // Nearly parallel rays span no plane, and normalizing a zero cross product would give NaN.
    if (glm::length(normal) < 1e-6f) return;
    normal = glm::normalize(normal);
    auto* sliceable = object().Get<Sliceable>();
    if (!sliceable) return;
    float apart = parting;
    // The handler serves this one cut: left subscribed, it would also shift later pieces along
    // this old normal.
    sliceable->OnSliced.Subscribe(
        [normal, apart](const std::vector<Ref<Object>>& pieces) {
            pieces[0]->transform().Translate(-normal * apart, Space::World);
            pieces[1]->transform().Translate(normal * apart, Space::World);
        },
        token());
    sliceable->Slice(a.origin, normal);
    sliceable->OnSliced.Unsubscribe(token());
}

WHITTLE_COMPONENT(WorkshopPiece) {
    type.Field("painter", &WorkshopPiece::painter)
        .Field("swipePixels", &WorkshopPiece::swipePixels)
        .Field("parting", &WorkshopPiece::parting);
}

}  // namespace whittle
