#include "table/PlacesManager.h"

#include <algorithm>

#include "flow/Manager.h"
#include "platform/core/Singleton.h"
#include "platform/core/World.h"
#include "platform/scene/Registry.h"
#include "platform/scene/SceneCheck.h"
#include "platform/tween/Tween.h"
#include "table/DragableController.h"
#include "table/DropPlaceManager.h"
#include "table/InventoryManager.h"

namespace whittle {

Ref<PlacesManager> PlacesManager::singleton;

void PlacesManager::Awake() { ClaimSingleton(singleton, *this); }

void PlacesManager::Update() {
    EndCheck();
    ProgressCheck();
}

// The first free place that fits blinks and the table turns to it; places before it rest.
void PlacesManager::ActivePlaces(const DragableController& dragable) {
    for (const Ref<DropPlaceManager>& place : places) {
        if (!place.alive()) continue;
        if (place->id == dragable.id && !place->dropped) {
            place->Activated();
            Tween::Rotate(transform(), place->pigPosition, 1);
            return;
        }
        place->Deactivated();
    }
}

void PlacesManager::StayPlaces() {
    for (const Ref<DropPlaceManager>& place : places)
        if (place.alive()) place->Stay();
}

void PlacesManager::EndCheck() {
    // A place that no longer exists can never be filled; it counts as done, as on the bar.
    bool allDropped = std::all_of(places.begin(), places.end(),
                                  [](const Ref<DropPlaceManager>& place) { return !place.alive() || place->dropped; });
    if (!allDropped || !once) return;
    once = false;
    EndDragging();
    Manager::singleton->NextPart();
    Destroy(*this);
}

// The part is over: no piece of the strip may be picked up any more.
void PlacesManager::EndDragging() {
    if (!InventoryManager::singleton.alive()) return;
    for (const Ref<Object>& piece : InventoryManager::singleton->objects)
        if (piece.alive())
            for (DragableController* dragable : piece->GetAll<DragableController>()) dragable->SetEnabled(false);
}

void PlacesManager::ProgressCheck() {
    auto filled = std::count_if(places.begin(), places.end(),
                                [](const Ref<DropPlaceManager>& place) { return !place.alive() || place->dropped; });
    bar->fillAmount = float(filled) / float(places.size());
}

WHITTLE_COMPONENT(PlacesManager) {
    type.Field("bar", &PlacesManager::bar)
        .Field("places", &PlacesManager::places)
        .RequireReferences()
        .Needs<Manager>()
        .Check([](const PlacesManager& m, const SceneCheck& s) {
            s.AtLeast(m.places, 1, "places", "(the table needs a place to fill)");
        });
}

}  // namespace whittle
