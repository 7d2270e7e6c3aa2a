/*
 * Writes the x anchors, width and position of each active child that has a RectTransform, then
 * sizes its own object to the row.
 */
#include "platform/ui/HorizontalLayoutGroup.h"

#include "platform/core/Object.h"
#include "platform/ui/RectTransform.h"

namespace whittle {

void HorizontalLayoutGroup::Arrange() {
    float left = paddingLeft;
    int placed = 0;
    for (Transform* child : transform().children()) {
        auto* rt = child->object().Get<RectTransform>();
        if (!child->object().activeSelf() || !rt) continue;
        rt->anchorMin.x = rt->anchorMax.x = 0;
        rt->sizeDelta.x = childWidth;
        rt->anchoredPosition.x = left + childWidth * rt->pivot.x;
        left += childWidth + spacing;
        ++placed;
    }
    // Drops the spacing after the last child: padding 10, two children of 100 and spacing 5 give
    // 220 - 5 = 215.
    if (auto* own = object().Get<RectTransform>()) own->sizeDelta.x = placed > 0 ? left - spacing : paddingLeft;
}

}  // namespace whittle
