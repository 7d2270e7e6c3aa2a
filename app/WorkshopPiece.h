#pragma once
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/paint/DecalPainter.h"

namespace whittle {

// The developer's bench for the cutting and painting packages (`--scene scenes/workshop.json`):
// a tap on the piece paints the decal where it was tapped; a swipe across it cuts it along the
// swipe, and the two halves part a little so the cut shows.
class WorkshopPiece : public Component {
public:
    Ref<DecalPainter> painter;
    float swipePixels = 40;
    float parting = 0.05f;

    void OnPointerDown() override;
    void OnPointerUp() override;

private:
    bool PointOnPiece(const vec2& screen, vec3& point) const;
    void CutAlongSwipe(const vec2& from, const vec2& to);

    vec2 pressedAt_{0, 0};
    vec3 pressPoint_{0, 0, 0};
    bool onPiece_ = false;
};

}  // namespace whittle
