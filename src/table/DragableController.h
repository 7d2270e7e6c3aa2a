#pragma once
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/render/Ray.h"

namespace whittle {

class DropPlaceManager;

// A piece of the strip that the player drags onto a place of its kind. While the component is
// disabled (its own enabled flag) the pointer leaves the piece alone.
class DragableController : public Component {
public:
    vec3 scale{1, 1, 1};           // world scale while held (the piece has no parent then)
    int id = 0;                    // kind of piece; fits the places with the same id
    vec3 offsetRotation{0, 0, 0};  // Euler degrees, relative to the place's rotation
    int InventoryID = 0;           // inventory slot, 0 to 9
    float upOffset = 0;            // world units above the drag point

    void OnPointerDown() override;
    void OnPointerDrag() override;
    void OnPointerUp() override;
    // An interrupted drag drops nothing: the piece goes back to its slot.
    void OnPointerCancel() override;

private:
    // From the main camera through a point above the pointer: 400 pixels at 1440 wide, scaled by the width.
    static Ray SurfaceRay();
    static bool TableIsOpen();
    bool PreviewOnPlaceUnderPointer(const Ray& ray);

    Ref<DropPlaceManager> prevPlace;
};

}  // namespace whittle
