/*
 * On waking, the component's own object gets a figure built from the four look fields, unless it
 * already has one.
 */
#include "flow/CustomerBody.h"

#include "platform/scene/Registry.h"

namespace whittle {

void CustomerBody::Awake() { CustomerFigure::Dress(object(), look()); }

WHITTLE_COMPONENT(CustomerBody) {
    type.Field("shirt", &CustomerBody::shirt)
        .Field("skin", &CustomerBody::skin)
        .Field("hair", &CustomerBody::hair)
        .Field("height", &CustomerBody::height);
}

}  // namespace whittle
