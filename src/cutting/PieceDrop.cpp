/*
 * Adds a rigid body to a piece that has none and paints a renderer in one flat colour, both for
 * SlicingManager's closing sequence.
 */
#include "cutting/PieceDrop.h"

#include "platform/core/Object.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/MeshRenderer.h"

namespace whittle {

void PieceDrop::GiveBody(Object& piece) {
    if (!piece.Get<Rigidbody>()) piece.Add<Rigidbody>();
}

void PieceDrop::Recolour(MeshRenderer& renderer, const Color& color) {
    Material& own = renderer.material();
    own.SetMainColor(color);
    own.SetMainTexture(nullptr);
}

}  // namespace whittle
