/*
 * Connects a component to the slice event of the Sliceable found in Awake, which must therefore
 * run before OnEnable can subscribe.
 */
#include "platform/slice/SliceListener.h"

namespace whittle {

void SliceListener::Awake() { sliceable = Get<Sliceable>(); }

void SliceListener::OnEnable() {
    if (!sliceable.alive()) return;
    sliceable->OnSliced.Subscribe([this](const std::vector<Ref<Object>>& pieces) { OnSliced(pieces); }, *this);
}

void SliceListener::OnDisable() {
    if (sliceable.alive()) sliceable->OnSliced.Unsubscribe(*this);
}

}  // namespace whittle
