#include "platform/scene/WorldSetup.h"

#include "platform/core/World.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/services/PublisherDebugPanel.h"
#include "platform/ui/CanvasPlacement.h"
#include "platform/ui/InterfaceInput.h"
#include "platform/ui/InterfaceRenderer.h"
#include "platform/ui/ScrollViews.h"

namespace whittle {

void WorldSetup::InstallSystems(World& world) {
    // The interface takes its presses before the world's colliders see the pointer.
    world.AddSystem<InterfaceInput>();
    world.AddSystem<PhysicsWorld>();
    // Scroll drags first, so the world poses of interface anchors follow the scrolled content.
    world.AddSystem<ScrollViews>();
    world.AddSystem<CanvasPlacement>();
    // Fills the overlay batch before any renderer draws it.
    world.AddSystem<InterfaceRenderer>();
    world.AddSystem<PublisherDebugPanel>();
}

}  // namespace whittle
