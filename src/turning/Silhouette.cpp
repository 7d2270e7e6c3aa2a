/*
 * Maps world points onto a picture lying flat between four corner objects and tells whether a
 * point falls on the drawn shape. Start reads the corners once, so ConvertPoint and CheckPoint
 * mean something only after it has run, and a corner moved later changes nothing.
 */
#include "turning/Silhouette.h"

#include "platform/core/Singleton.h"
#include "platform/scene/Registry.h"

namespace whittle {

Ref<Silhouette> Silhouette::singleton;

void Silhouette::Awake() { ClaimSingleton(singleton, *this); }

void Silhouette::Start() {
    LeftTopPosition = LeftTop->transform().position();
    RightTopPosition = RightTop->transform().position();
    LeftBottomPosition = LeftBottom->transform().position();
    RightBottomPosition = RightBottom->transform().position();
}

vec2 Silhouette::ConvertPoint(vec3 point) const {
    const float w = static_cast<float>(texture->width()), h = static_cast<float>(texture->height());
    // Dividing by the signed distance lets the axis run either way: with left x = 2, right x = -2
    // and a width of 100, x = 1 gives (1 - 2) / -4 * 100 = 25.
    const float u = (point.x - LeftTopPosition.x) / (RightTopPosition.x - LeftTopPosition.x) * w;
    const float v = (point.z - LeftTopPosition.z) / (LeftBottomPosition.z - LeftTopPosition.z) * h;
    return {u, v};
}

bool Silhouette::CheckPoint(vec3 point) const {
    const vec2 p = ConvertPoint(point);
    // Strict bounds: the LeftTop edges (u = 0, v = 0) never count, nor does a point outside.
    if (!(p.x > 0 && p.y > 0 && p.x < texture->width() && p.y < texture->height())) return false;
    // Truncation picks the pixel: (2.7, 1.2) in a picture 4 wide is pixel 1 * 4 + 2 = 6, with its
    // alpha at byte 27.
    const size_t pixel = static_cast<size_t>(static_cast<int>(p.y)) * texture->width() + static_cast<int>(p.x);
    return texture->pixels()[pixel * 4 + 3] != 0;
}

WHITTLE_COMPONENT(Silhouette) {
    type.Field("LeftTop", &Silhouette::LeftTop)
        .Field("RightTop", &Silhouette::RightTop)
        .Field("LeftBottom", &Silhouette::LeftBottom)
        .Field("RightBottom", &Silhouette::RightBottom)
        .Field("texture", &Silhouette::texture)
        .RequireReferences()
        .Check([](const Silhouette& s, const SceneCheck& check) {
            if (!s.texture) check.Fail("texture", "needs the silhouette picture, found none");
        });
}

}  // namespace whittle
