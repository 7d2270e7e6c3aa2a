/*
 * Moves the piece along a path by the pointer's vertical distance from where it was pressed, and
 * tracks how much of the piece is left. Update does the moving each frame, while Down is called
 * once per grating and advances the count that picks both the visible model and the extra height.
 */
#include "grating/GraterController.h"

#include "platform/core/Input.h"
#include "platform/core/Object.h"
#include "platform/core/Screen.h"
#include "platform/core/Saturating.h"
#include "platform/scene/Registry.h"

namespace whittle {

void GraterController::Update() {
    // The press is stored before the move below, so a frame that is both pressed and held measures
    // a distance of 0.
    if (Input::pressed()) firstMousePosition = vec3(Input::position(), 0);
    if (Input::held()) UpdatePosition();
}

void GraterController::Enable() { SetEnabled(true); }

void GraterController::Disable() { SetEnabled(false); }

void GraterController::AddGratedObject(Object& obj) { gratedObjects.emplace_back(obj); }

void GraterController::ActivePart(int part) {
    // An index with no model hides them all, which is how a used-up piece disappears.
    for (size_t i = 0; i < parts.size(); ++i) parts[i]->SetActive(static_cast<int>(i) == part);
}

void GraterController::Down() {
    // The saturating sum holds at the largest int instead of overflowing. With 4 parts, the third
    // grating gives a count of 3, complete 0.75 and parts[3] shown; the fourth gives 1 and shows
    // none.
    downCount = SaturatedAdd(downCount, 1);
    complete = static_cast<float>(downCount) / static_cast<float>(parts.size());
    ActivePart(downCount);
}

void GraterController::UpdatePosition() {
    // Each press starts from the middle of the path, 0.5. With a speed of 0.001, a distance of 200
    // reference pixels gives 0.7.
    float t = Screen::ToReferencePixels(Input::position().y - firstMousePosition.y) * speed + 0.5f;
    vec3 onPath = path->GetPointAtTime(t, EndOfPathInstruction::Stop);
    fruit->transform().SetPosition(onPath + Math::Up() * (fruitHeigh + DownHeight()));
}

// A grating in the last moments of the part may count past the heights the scene gives: the last
// height holds from there on.
float GraterController::DownHeight() const {
    // An empty list must leave here, since size() - 1 below would wrap around to a huge index.
    if (down.empty()) return 0;
    return down[std::min<size_t>(static_cast<size_t>(downCount), down.size() - 1)];
}

WHITTLE_COMPONENT(GraterController) {
    type.Field("complete", &GraterController::complete)
        .Field("fruit", &GraterController::fruit)
        .Field("parts", &GraterController::parts)
        .Field("fruitHeigh", &GraterController::fruitHeigh)
        .Field("speed", &GraterController::speed)
        .Field("path", &GraterController::path)
        .Field("firstMousePosition", &GraterController::firstMousePosition)
        .Field("gratedObjects", &GraterController::gratedObjects)
        .Field("downCount", &GraterController::downCount)
        .Field("down", &GraterController::down)
        .RequireReferences()
        .Check([](const GraterController& c, const SceneCheck& s) {
            s.AtLeast(c.parts, 1, "parts", "(the piece's models)");
            // The count may equal the number of parts: that is the piece with no model left.
            s.Within(c.downCount, 0, static_cast<int>(c.parts.size()), "downCount", "the gratings so far");
        });
}

}  // namespace whittle
