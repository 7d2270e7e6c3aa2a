/*
 * Lays out the cut-face texture of the child pieces in two passes: the first finds the tallest
 * child, the second gives each Sliceable its rectangle.
 */
#include "cutting/UvConfig.h"

#include <algorithm>

#include "platform/render/MeshRenderer.h"
#include "platform/scene/Registry.h"
#include "platform/slice/Sliceable.h"

namespace whittle {
namespace {
float WorldHeight(const Object& piece) {
    // A child without a renderer counts as having no height.
    const MeshRenderer* renderer = piece.Get<MeshRenderer>();
    return renderer ? renderer->bounds().size().y : 0.0f;
}
}  // namespace

void UvConfig::Start() {
    const auto& children = transform().children();
    const int n = static_cast<int>(children.size());
    float tallest = 0;
    for (Transform* child : children) tallest = std::max(tallest, WorldHeight(child->object()));
    for (int i = 0; i < n; ++i) {
        Object& child = children[i]->object();
        Sliceable* sliceable = child.Get<Sliceable>();
        // A skipped child still counts in n and i, so its column stays empty.
        if (!sliceable) continue;
        // With no height to compare, every column takes the full half.
        const float share = tallest > 0 ? WorldHeight(child) / tallest : 1.0f;
        const float height = share * 0.5f;
        // Of four children, with startY 0, the one at index 2 and half as tall as the tallest gets
        // x 0.25, y 0.125, width 0.125 and height 0.25.
        for (InfillConfiguration& infill : sliceable->infillConfigurations)
            infill.textureRect = vec4(0.5f / n * i + startY, 0.25f - height * 0.5f, 0.5f / n, height);
    }
}

WHITTLE_COMPONENT(UvConfig) { type.Field("startX", &UvConfig::startX).Field("startY", &UvConfig::startY); }

}  // namespace whittle
