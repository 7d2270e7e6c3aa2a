/*
 * Keeps one reachable spot and moves a handed-over piece onto it.
 */
#include "table/BeetPlace.h"

#include "platform/core/Object.h"
#include "platform/core/Singleton.h"
#include "platform/scene/Registry.h"

namespace whittle {

Ref<BeetPlace> BeetPlace::singleton;

void BeetPlace::Awake() { ClaimSingleton(singleton, *this); }

void BeetPlace::Receive(Object& beet) {
    // Read before the parent changes, so the piece's rotation can be restored under the new one.
    quat turn = beet.transform().rotation();
    beet.transform().SetParent(&transform(), false);
    beet.transform().SetLocalPosition(vec3(0));
    beet.transform().SetRotation(turn);
    beet.SetActive(true);
}

WHITTLE_COMPONENT(BeetPlace) {}

}  // namespace whittle
