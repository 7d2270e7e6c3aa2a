/*
 * Runs one drop place through its states: blinking while it invites a piece, at rest, previewing a
 * held piece, and taken for good. A drag calls Preview while the piece hovers and Dropped on
 * release; each state change picks a colour, and UpdateMaterial paints it on the parent's marker.
 * The dropped flag outlasts the others: once set, Activated no longer blinks and Rest keeps the
 * taken colour.
 */
#include "table/DropPlaceManager.h"

#include "flow/VibrationManager.h"
#include "platform/core/World.h"
#include "platform/physics/Collider.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/Registry.h"
#include "table/DragableController.h"

namespace whittle {
namespace {
// Needs a parent with a MeshRenderer; the scene check at the end of the file demands both.
MeshRenderer& MarkerOf(const DropPlaceManager& place) { return *place.object().parentObject()->Get<MeshRenderer>(); }
}  // namespace

void DropPlaceManager::Activated() {
    if (dropped) {
        color = ColorDropped;
        return;
    }
    activated = true;
    StartSequence(FlipFlop());
}

// One blink takes half a second, and the sequence ends when the loop's test finds activated
// cleared.
Sequence DropPlaceManager::FlipFlop() {
    while (activated) {
        color = ColorActive;
        UpdateMaterial();
        co_await Wait(0.25);
        color = ColorStay;
        UpdateMaterial();
        co_await Wait(0.25);
    }
}

void DropPlaceManager::Deactivated() { Rest(); }

void DropPlaceManager::Stay() { Rest(); }

void DropPlaceManager::Rest() {
    activated = false;
    color = dropped ? ColorDropped : ColorStay;
    UpdateMaterial();
}

void DropPlaceManager::Preview(Object& obj, const vec3& offsetRotation) {
    // Clearing the flag lets the blinking end, so the preview colour can hold.
    activated = false;
    color = ColorDropped;
    UpdateMaterial();
    PutOnPlace(obj, offsetRotation);
}

void DropPlaceManager::Dropped(Object& obj, const vec3& offsetRotation) {
    activated = false;
    dropped = true;
    particle->SetActive(true);
    color = ColorDropped;
    UpdateMaterial();
    MarkerOf(*this).SetEnabled(false);
    VibrationManager::singleton->Vibrate();
    VibrationManager::PlaySound(SoundCue::Knock);
    // Without its drag component the piece no longer answers the pointer, so it can't be picked up
    // again.
    if (auto* dragable = obj.Get<DragableController>()) Destroy(*dragable);
    PutOnPlace(obj, offsetRotation);
    // The piece already has its final pose, so it is parented keeping its place in the world and
    // follows the table from then on.
    obj.transform().SetParent(&transform(), true);
    // Rays no longer find the place, nor the piece on it.
    if (auto* placeCollider = object().Get<Collider>()) Destroy(*placeCollider);
    if (auto* pieceCollider = obj.Get<Collider>()) Destroy(*pieceCollider);
}

void DropPlaceManager::PutOnPlace(Object& obj, const vec3& offsetRotation) {
    // The offset is multiplied on the right, so it turns the piece about the place's own axes: a
    // zero offset gives exactly the place's rotation.
    obj.transform().SetPositionAndRotation(transform().position(),
                                           transform().rotation() * Math::Euler(offsetRotation));
}

void DropPlaceManager::UpdateMaterial() { MarkerOf(*this).material().SetColor(Material::kTint, color); }

WHITTLE_COMPONENT(DropPlaceManager) {
    type.Field("particle", &DropPlaceManager::particle)
        .Field("id", &DropPlaceManager::id)
        .Field("dropped", &DropPlaceManager::dropped)
        .Field("ColorDropped", &DropPlaceManager::ColorDropped)
        .Field("ColorActive", &DropPlaceManager::ColorActive)
        .Field("ColorStay", &DropPlaceManager::ColorStay)
        .Field("pigPosition", &DropPlaceManager::pigPosition)
        .RequireReferences()
        .Needs<VibrationManager>()
        .Check([](const DropPlaceManager& place, const SceneCheck& s) {
            const Object* parent = place.object().parentObject();
            if (!parent || !parent->Get<MeshRenderer>())
                s.Fail("type", "needs a parent object with a MeshRenderer (the place's marker)");
        });
}

}  // namespace whittle
