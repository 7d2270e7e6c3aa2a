#pragma once
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"

namespace whittle {

// One place on the table that takes the pieces of one kind. Its object carries the collider on
// the layer "DropPlace"; its parent carries the marker whose colour shows the place's state.
class DropPlaceManager : public Component {
public:
    Ref<Object> particle;
    int id = 0;  // kind of piece that fits, a DragableController id
    bool dropped = false;
    Color ColorDropped{0.3f, 0.8f, 0.3f, 1};  // RGBA, each in [0, 1]
    Color ColorActive{1, 1, 1, 1};            // RGBA, each in [0, 1]
    Color ColorStay{0.5f, 0.5f, 0.5f, 1};     // RGBA, each in [0, 1]
    vec3 pigPosition{0, 0, 0};                // Euler degrees: the table's world rotation to show this place

    void Activated();
    void Deactivated();
    void Stay();
    void Preview(Object& obj, const vec3& offsetRotation);
    void Dropped(Object& obj, const vec3& offsetRotation);
    void UpdateMaterial();
    Sequence FlipFlop();

    bool isActivated() const { return activated; }
    Color appliedColor() const { return color; }

private:
    void Rest();
    void PutOnPlace(Object& obj, const vec3& offsetRotation);

    Color color{1, 1, 1, 1};  // RGBA, each in [0, 1]
    bool activated = false;
};

}  // namespace whittle
