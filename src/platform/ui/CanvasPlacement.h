#pragma once
#include <optional>

#include "platform/core/WorldSystem.h"
#include "platform/ui/CanvasPlacementInputs.h"

namespace whittle {

class Camera;
class Canvas;
class Object;

// Gives every interface element a world pose: the canvas lies planeDistance in front of the
// main camera, each element at the world point of its pivot, turned like the camera. 3D pieces
// that are children of an element ride along with it.
class CanvasPlacement : public WorldSystem {
public:
    // After the scroll views moved their content, so anchors are where they are drawn.
    void LateUpdate() override { PlaceAll(); }
    void SceneEnded() override { placed_.reset(); }
    // On demand, say after the game moved an element and wants its world pose now. Lays out
    // only when something the layout reads changed since the last time.
    static void PlaceAll();
    static void Place(const Canvas& canvas, const Camera& camera);

private:
    std::optional<CanvasPlacementInputs> placed_;  // what the last layout read, as it left it

    static void PlaceElement(Object& element, const Camera& camera, float depth);
};

}  // namespace whittle
