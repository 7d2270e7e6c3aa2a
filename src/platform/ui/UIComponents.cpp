// Scene-file names of the interface components.
#include "platform/scene/Registry.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace whittle {

template <>
struct EnumNames<FillMethod> {
    static constexpr std::pair<FillMethod, const char*> list[] = {
        {FillMethod::None, "None"}, {FillMethod::Horizontal, "Horizontal"},
        {FillMethod::Vertical, "Vertical"}, {FillMethod::Radial, "Radial"}};
};

WHITTLE_COMPONENT(RectTransform) {
    type.Field("anchorMin", &RectTransform::anchorMin)
        .Field("anchorMax", &RectTransform::anchorMax)
        .Field("pivot", &RectTransform::pivot)
        .Field("anchoredPosition", &RectTransform::anchoredPosition)
        .Field("sizeDelta", &RectTransform::sizeDelta);
}

WHITTLE_COMPONENT(Image) {
    type.Field("sprite", &Image::sprite)
        .Field("color", &Image::color)
        .Field("fillMethod", &Image::fillMethod)
        .Field("fillAmount", &Image::fillAmount)
        .Field("raycastTarget", &Image::raycastTarget);
}

WHITTLE_COMPONENT(Button) {
    type.Field("interactable", &Button::interactable).Field("onClick", &Button::onClick);
}

}  // namespace whittle
