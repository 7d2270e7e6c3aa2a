/*
 * Lists the fuzz targets by name in one table, built on the first call and shared afterwards.
 */
#include "FuzzTargets.h"

namespace whittle::fuzz {

const std::vector<Target>& Targets() {
    static const std::vector<Target> targets = {
        {"scene", SceneWithPrefabs},
        {"settings", SettingsFile},
        {"input_script", InputScriptFile},
        {"obj", ObjMesh},
    };
    return targets;
}

}  // namespace whittle::fuzz
