/*
 * Swaps a piece's marked renderer for its droplet when an object tagged Line enters the volume,
 * with a haptic cue that the vibration setting may silence. A repeated touch leaves the same
 * picture but asks for the cue again.
 */
#include "grating/DropletManager.h"

#include "flow/Tags.h"
#include "flow/VibrationManager.h"
#include "platform/core/Object.h"
#include "platform/physics/Collider.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/Registry.h"

namespace whittle {

void DropletManager::OnTriggerEnter(Collider& other) {
    if (!other.object().CompareTag(Tags::Line)) return;
    VibrationManager::singleton->Vibrate();
    droplet->SetActive(true);
    // Just the renderer is switched off, so the object itself stays active.
    rendererObj->Get<MeshRenderer>()->SetEnabled(false);
}

WHITTLE_COMPONENT(DropletManager) {
    type.Field("rendererObj", &DropletManager::rendererObj)
        .Field("droplet", &DropletManager::droplet)
        .RequireReferences()
        .Needs<VibrationManager>()
        .Check([](const DropletManager& d, const SceneCheck& s) {
            if (!d.rendererObj->Get<MeshRenderer>()) s.Fail("rendererObj", "needs an object with a MeshRenderer");
        });
}

}  // namespace whittle
