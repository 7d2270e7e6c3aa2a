#include "turning/SliceHandlerW.h"

#include "platform/core/World.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/Registry.h"
#include "turning/MeshDeformer.h"

namespace whittle {

void SliceHandlerW::Awake() { sliceable = Get<Sliceable>(); }

void SliceHandlerW::OnEnable() {
    if (!sliceable.alive()) return;
    sliceable->OnSliced.Subscribe([this](const std::vector<Ref<Object>>& pieces) { OnSliced(pieces); }, subscription_);
}

void SliceHandlerW::OnDisable() {
    if (sliceable.alive()) sliceable->OnSliced.Unsubscribe(subscription_);
}

void SliceHandlerW::OnSliced(const std::vector<Ref<Object>>& pieces) {
    if (pieces.empty() || !pieces[0].alive()) return;
    Object& cutOff = *pieces[0];
    if (MeshDeformer* lathe = cutOff.Get<MeshDeformer>()) Destroy(*lathe);
    if (!cutOff.Get<Rigidbody>()) cutOff.Add<Rigidbody>();
}

WHITTLE_COMPONENT(SliceHandlerW) {}

}  // namespace whittle
