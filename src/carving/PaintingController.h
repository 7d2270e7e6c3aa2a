#pragma once
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/paint/DecalPainter.h"
#include "platform/physics/RaycastHit.h"

namespace whittle {

class CarverAnimation;
class CarvingController;

// Paints decals where the aim, pushed by the finger from the screen centre, meets the piece;
// a touch on a "Carvable" area hands over to the next carving controller not yet used.
class PaintingController : public Component {
public:
    Ref<CarverAnimation> animation;  // on while a frame paints
    Ref<Object> carver;
    float carverOffset = 0;  // world units from the surface along the smoothed normal
    Ref<Object> pivot;
    vec3 pivotRotation{0};  // Euler degrees, taken at the first enable
    vec3 rotate{0};         // Euler degrees a second per reference pixel the pointer lies off the centre line
    std::vector<Ref<DecalPainter>> decals;                  // every decal painter on this object, found at Start
    std::vector<Ref<CarvingController>> carvingController;  // handed over to in this order
    float mouseIntensity = 1;                               // screen pixels the aim moves per pixel of pointer movement

    void OnEnable() override;
    void Start() override;
    void Update() override;

    vec3 smoothedNormal() const { return tempNormal; }

private:
    bool HandOver();
    void Stamp(const RaycastHit& hit);
    void PoseCarver(const RaycastHit& hit);

    vec3 tempNormal{0};          // smoothed surface normal, world, unit length
    vec3 mouseFirstPosition{0};  // screen pixels, at the previous frame
    bool once = true;
};

}  // namespace whittle
