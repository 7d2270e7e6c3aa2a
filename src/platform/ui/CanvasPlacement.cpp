#include "platform/ui/CanvasPlacement.h"

#include "platform/core/World.h"
#include "platform/render/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasLayout.h"
#include "platform/ui/RectTransform.h"

namespace whittle {

void CanvasPlacement::PlaceAll() {
    const Camera* camera = Camera::main();
    if (!camera) return;
    const std::vector<Canvas*> roots = Canvas::RootsInDrawOrder();
    CanvasPlacement* system = World::current().system<CanvasPlacement>();
    if (system && system->placed_ == CanvasPlacementInputs::Read(*camera, roots)) return;
    for (Canvas* canvas : roots) Place(*canvas, *camera);
    // Read after placing: the stamps the layout itself gave the elements count as unchanged.
    if (system) system->placed_ = CanvasPlacementInputs::Read(*camera, roots);
}

void CanvasPlacement::Place(const Canvas& canvas, const Camera& camera) {
    PlaceElement(canvas.object(), camera, canvas.planeDistance);
}

// Switched-off elements are placed too, so a panel shown later is already where it belongs.
void CanvasPlacement::PlaceElement(Object& element, const Camera& camera, float depth) {
    vec2 pivot = CanvasLayout::PivotOf(element);
    element.transform().SetPositionAndRotation(camera.ScreenToWorldPoint(vec3(pivot, depth)),
                                               camera.transform().rotation());
    // Only interface elements are laid out; anything else below them keeps its local pose.
    for (Transform* child : element.transform().children())
        if (child->object().Get<RectTransform>()) PlaceElement(child->object(), camera, depth);
}

}  // namespace whittle
