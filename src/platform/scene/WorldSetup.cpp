#include "platform/scene/WorldSetup.h"

#include "platform/core/World.h"
#include "platform/ui/InterfaceInput.h"

namespace whittle {

void WorldSetup::InstallSystems(World& world) {
    // The interface takes its presses before the world's colliders see the pointer.
    world.AddSystem<InterfaceInput>();
}

}  // namespace whittle
