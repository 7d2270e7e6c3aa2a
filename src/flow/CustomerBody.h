#pragma once
#include "flow/CustomerFigure.h"
#include "platform/core/Component.h"

namespace whittle {

// A scene component that dresses its own object as a customer when it wakes.
class CustomerBody : public Component {
public:
    Color shirt = CustomerLook{}.shirt;
    Color skin = CustomerLook{}.skin;
    Color hair = CustomerLook{}.hair;
    float height = CustomerLook{}.height;

    void Awake() override;
    CustomerLook look() const { return {shirt, skin, hair, height}; }
};

}  // namespace whittle
