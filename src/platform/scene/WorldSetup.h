#pragma once

namespace whittle {

class World;

// Adds the systems every running world has, in the order the frame calls them.
class WorldSetup {
public:
    static void InstallSystems(World& world);
};

}  // namespace whittle
