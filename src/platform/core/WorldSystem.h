#pragma once

namespace whittle {

// A service that takes part in the frame: physics, the user interface, rendering.
// Systems run in the order they were added within each step.
class WorldSystem {
public:
    virtual ~WorldSystem() = default;
    // Step 3: sync transforms into physics, step, trigger enters.
    virtual void Physics() {}
    // Step 4: pointer calls on colliders and user-interface presses.
    virtual void Pointer() {}
    // Step 5, after the frame updates (scroll views apply their drags).
    virtual void LateUpdate() {}
    // Step 8.
    virtual void Render() {}
    // A scene load ended every object but the kept ones.
    virtual void SceneEnded() {}
};

}  // namespace whittle
