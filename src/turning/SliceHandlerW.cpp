#include "turning/SliceHandlerW.h"

#include "platform/core/World.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/Registry.h"
#include "turning/MeshDeformer.h"

namespace whittle {

void SliceHandlerW::OnSliced(const std::vector<Ref<Object>>& pieces) {
    if (pieces.empty() || !pieces[0].alive()) return;
    Object& cutOff = *pieces[0];
    if (MeshDeformer* lathe = cutOff.Get<MeshDeformer>()) Destroy(*lathe);
    if (!cutOff.Get<Rigidbody>()) cutOff.Add<Rigidbody>();
    // The halves share the cut face. Left to collide, the falling part would scrape down the
    // thousands of small triangles of the piece that stays, and push it where it turns.
    const Collider* falling = cutOff.Get<Collider>();
    const Collider* staying = Get<Collider>();
    if (falling && staying) Physics::IgnoreCollision(*falling, *staying);
}

WHITTLE_COMPONENT(SliceHandlerW) {}

}  // namespace whittle
