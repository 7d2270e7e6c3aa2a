/*
 * Feeds the tool's position to the seed manager each frame, and does nothing while no seed manager
 * is alive.
 */
#include "grating/SeedProbe.h"

#include "grating/SeedManager.h"
#include "platform/core/Object.h"
#include "platform/scene/Registry.h"

namespace whittle {

void SeedProbe::Update() {
    if (SeedManager::singleton.alive()) SeedManager::singleton->Check(tool->transform().position());
}

WHITTLE_COMPONENT(SeedProbe) { type.Field("tool", &SeedProbe::tool).RequireReferences(); }

}  // namespace whittle
