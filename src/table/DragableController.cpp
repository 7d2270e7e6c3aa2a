#include "table/DragableController.h"

#include "flow/Tags.h"
#include "platform/core/Input.h"
#include "platform/core/Screen.h"
#include "platform/core/World.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Camera.h"
#include "platform/scene/Registry.h"
#include "table/DropPlaceManager.h"
#include "table/InventoryManager.h"
#include "table/PlacesManager.h"

namespace whittle {
namespace {
constexpr float kRayLength = 100;
// The rays pass this far above the pointer on a screen 1440 pixels wide, and proportionally on others,
// so the held piece sits just above the finger at every size.
constexpr float kAbovePointer = 400;
constexpr float kDesignWidth = 1440;
// Made once: the drag casts against these every frame.
const LayerMask kSurfaceLayers = LayerMask::Of({"Table", "Parts"});
const LayerMask kPlaceLayers = LayerMask::Of({"DropPlace"});
}  // namespace

Ray DragableController::SurfaceRay() {
    const float above = kAbovePointer * (float(Screen::width()) / kDesignWidth);
    return Camera::main()->ScreenPointToRay(Input::position() + vec2(0, above));
}

// Once the table's part has ended its managers are gone, and a piece is no longer the player's to move.
bool DragableController::TableIsOpen() {
    return PlacesManager::singleton.alive() && InventoryManager::singleton.alive();
}

void DragableController::OnPointerDown() {
    if (!TableIsOpen()) return;
    PlacesManager::singleton->ActivePlaces(*this);
    transform().SetParent(nullptr, true);
    transform().SetLocalScale(scale);
    InventoryManager::singleton->DisablePlace(InventoryID);
    if (auto* body = object().Get<Rigidbody>()) Destroy(*body);
    InventoryManager::singleton->Block();
}

void DragableController::OnPointerDrag() {
    if (!TableIsOpen()) return;
    Ray ray = SurfaceRay();
    RaycastHit surface;
    if (!Physics::Raycast(ray, surface, kRayLength, kSurfaceLayers)) return;
    if (PreviewOnPlaceUnderPointer(ray)) return;
    PlacesManager::singleton->ActivePlaces(*this);
    vec3 camera = Camera::main()->transform().position();
    transform().SetPosition(camera + (surface.point - camera) * (2.0f / 3.0f) + vec3(0, upOffset, 0));
}

// True when the piece snapped onto a fitting free place under the pointer.
bool DragableController::PreviewOnPlaceUnderPointer(const Ray& ray) {
    RaycastHit hit;
    if (!Physics::Raycast(ray, hit, kRayLength, kPlaceLayers)) {
        if (prevPlace.alive()) prevPlace->Deactivated();
        return false;
    }
    DropPlaceManager* place = hit.object()->Get<DropPlaceManager>();
    if (prevPlace.alive() && prevPlace.get() != place) prevPlace->Deactivated();
    // Something on the places' layer that is not a place: no preview, as over a place of another kind.
    if (!place || place->dropped || place->id != id) return false;
    place->Preview(object(), offsetRotation);
    prevPlace = place;
    return true;
}

void DragableController::OnPointerUp() {
    if (!TableIsOpen()) return;
    InventoryManager::singleton->UnBlock();
    DropPlaceManager* place = nullptr;
    RaycastHit hit;
    if (Physics::Raycast(SurfaceRay(), hit, kRayLength, kPlaceLayers) && hit.object()->CompareTag(Tags::DropPlace))
        place = hit.object()->Get<DropPlaceManager>();
    int slot = InventoryID;
    if (place && !place->dropped && place->id == id) {
        place->Dropped(object(), offsetRotation);
        InventoryManager::singleton->RemoveObj(slot);
    } else {
        InventoryManager::singleton->AddBackObj(slot);
    }
    PlacesManager::singleton->StayPlaces();
}

void DragableController::OnPointerCancel() {
    if (!TableIsOpen()) return;
    InventoryManager::singleton->UnBlock();
    InventoryManager::singleton->AddBackObj(InventoryID);
    PlacesManager::singleton->StayPlaces();
}

WHITTLE_COMPONENT(DragableController) {
    type.Field("scale", &DragableController::scale)
        .Field("id", &DragableController::id)
        .Field("offsetRotation", &DragableController::offsetRotation)
        .Field("InventoryID", &DragableController::InventoryID)
        .Field("upOffset", &DragableController::upOffset);
}

}  // namespace whittle
