#pragma once
#include "flow/CustomerFigure.h"
#include "platform/core/Component.h"

namespace whittle {

// A scene component that dresses its own object as a customer when it wakes.
class CustomerBody : public Component {
public:
    Color shirt = CustomerLook{}.shirt;    // RGBA, each in [0, 1]
    Color skin = CustomerLook{}.skin;      // RGBA, each in [0, 1]
    Color hair = CustomerLook{}.hair;      // RGBA, each in [0, 1]
    float height = CustomerLook{}.height;  // metres (world units)

    void Awake() override;
    CustomerLook look() const { return {shirt, skin, hair, height}; }
};

}  // namespace whittle
