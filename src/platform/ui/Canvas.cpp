/*
 * Turns the screen size into the scale that layout and text multiply by, and picks the canvases
 * from which drawing, pressing and placing start. Nothing is cached: each call reads the current
 * screen and world.
 */
#include "platform/ui/Canvas.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Screen.h"
#include "platform/core/World.h"
#include "platform/scene/Registry.h"

namespace whittle {

// With reference 540x960 on a 1080x960 screen the ratios are 2 and 1; an even blend gives about
// 1.41, and the cap brings it down to 1.
float Canvas::scaleFactor() const {
    // A bad scene value or a minimised window must not turn the layout into infinities.
    if (Screen::width() <= 0 || Screen::height() <= 0) return 1;
    vec2 reference = glm::max(referenceResolution, vec2(1));
    float byWidth = Screen::width() / reference.x;
    float byHeight = Screen::height() / reference.y;
    float blend =
        std::pow(2.0f, Math::Lerp(std::log2(byWidth), std::log2(byHeight), Math::Clamp01(matchWidthOrHeight)));
    return std::min(blend, std::min(byWidth, byHeight));
}

// The search starts at the parent, so this canvas does not find itself.
bool Canvas::isRootCanvas() const {
    Object* parent = object().parentObject();
    return !parent || !parent->GetInParent<Canvas>();
}

std::vector<Canvas*> Canvas::RootsInDrawOrder() {
    std::vector<Canvas*> roots;
    for (Canvas* c : World::current().FindComponents<Canvas>())
        if (c->isActiveAndEnabled() && c->isRootCanvas()) roots.push_back(c);
    // Stable, so equal sortingOrder keeps the order FindComponents gave.
    std::stable_sort(roots.begin(), roots.end(),
                     [](const Canvas* a, const Canvas* b) { return a->sortingOrder < b->sortingOrder; });
    return roots;
}

WHITTLE_COMPONENT(Canvas) {
    type.Field("referenceResolution", &Canvas::referenceResolution)
        .Field("matchWidthOrHeight", &Canvas::matchWidthOrHeight)
        .Field("planeDistance", &Canvas::planeDistance)
        .Field("sortingOrder", &Canvas::sortingOrder);
}

}  // namespace whittle
