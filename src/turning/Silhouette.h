#pragma once
#include <memory>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/render/Texture.h"

namespace whittle {

// The target shape of the turned piece: a picture laid flat in the world x-z plane between four
// corners. Pixel column 0 lies at LeftTop's x, growing toward RightTop; texture row 0 lies at
// LeftTop's z, growing toward LeftBottom.
class Silhouette : public Component {
public:
    Ref<Object> LeftTop;
    Ref<Object> RightTop;
    Ref<Object> LeftBottom;
    Ref<Object> RightBottom;
    vec3 LeftTopPosition{0};           // world units, taken at set-up
    vec3 RightTopPosition{0};          // world units, taken at set-up
    vec3 LeftBottomPosition{0};        // world units, taken at set-up
    vec3 RightBottomPosition{0};       // world units, taken at set-up
    std::shared_ptr<Texture> texture;  // opaque pixels (alpha not 0) mark the target shape

    static Ref<Silhouette> singleton;

    void Awake() override;
    void Start() override;  // takes the corners' world positions, once

    // Pixel coordinates of a world point, not rounded; its y plays no part.
    vec2 ConvertPoint(vec3 point) const;
    // The point lies strictly inside the picture, on a pixel with any alpha.
    bool CheckPoint(vec3 point) const;
};

}  // namespace whittle
