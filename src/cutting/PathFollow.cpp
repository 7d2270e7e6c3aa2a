/*
 * Moves a hint along a path and switches its images on and off by a cool-down clock. Each frame
 * first places the hint if it was active, then decides whether it is active now, and reads the
 * pointer last. A press therefore hides the images from the next frame on, and the path parameter
 * rests meanwhile, so the hint resumes where it stopped.
 */
#include "cutting/PathFollow.h"

#include "platform/core/Input.h"
#include "platform/core/Object.h"
#include "platform/core/Screen.h"
#include "platform/core/Time.h"
#include "platform/path/BezierPath.h"
#include "platform/path/EndOfPathInstructionNames.h"
#include "platform/scene/Registry.h"
#include "platform/ui/CanvasLayout.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace whittle {
namespace {
constexpr float kDesignWidth = 1440;
constexpr double kIgnoredAfterEnable = 1;
}  // namespace

// Enabled at 10 s, the hint takes no notice of a held pointer until the time is past 11 s.
void PathFollow::OnEnable() { enableTime = Time::time() + kIgnoredAfterEnable; }

void PathFollow::Update() {
    if (active) {
        // The offset alone scales with the screen: on one 720 pixels wide, an offset of 2 becomes
        // 1.
        PlaceAt(offset * (float(Screen::width()) / kDesignWidth) + path->GetPointAtTime(time, end));
        time += speed;
    }
    active = coolTime < Time::time();
    ShowImages(active);
    if (enableTime < Time::time() && Input::held()) coolTime = Time::time() + duration;
}

// An interface element is where its layout puts it, so it is moved through its anchored position.
void PathFollow::PlaceAt(const vec3& world) {
    RectTransform* rect = Get<RectTransform>();
    const Object* parent = object().parentObject();
    // Without a rectangle on both this object and its parent there is no layout to convert into,
    // so the world position is set directly.
    if (!rect || !parent || !parent->Get<RectTransform>()) {
        transform().SetPosition(world);
        return;
    }
    rect->anchoredPosition = CanvasLayout::AnchoredPositionFor(object(), CanvasLayout::LocalPointOf(*parent, world));
}

void PathFollow::ShowImages(bool shown) {
    for (Ref<Image>& image : images) image->SetEnabled(shown);
}

WHITTLE_COMPONENT(PathFollow) {
    type.Field("offset", &PathFollow::offset)
        .Field("path", &PathFollow::path)
        .Field("speed", &PathFollow::speed)
        .Field("time", &PathFollow::time)
        .Field("end", &PathFollow::end)
        .Field("active", &PathFollow::active)
        .Field("duration", &PathFollow::duration)
        .Field("images", &PathFollow::images)
        .RequireReferences();
}

}  // namespace whittle
