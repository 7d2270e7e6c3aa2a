// Scene-file names of the interface components.
#include "platform/scene/Registry.h"
#include "platform/ui/Button.h"
#include "platform/ui/HorizontalLayoutGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"

namespace whittle {

// An explicit specialisation must be declared before anything that would instantiate it, so keep
// this above the Image registration.
template <>
struct EnumNames<FillMethod> {
    static constexpr std::pair<FillMethod, const char*> list[] = {{FillMethod::None, "None"},
                                                                  {FillMethod::Horizontal, "Horizontal"},
                                                                  {FillMethod::Vertical, "Vertical"},
                                                                  {FillMethod::Radial, "Radial"}};
};

// Needed ahead of the Text registration for the same reason. The strings are what scene files
// spell, so changing one breaks the scenes that use it.
template <>
struct EnumNames<TextAlignment> {
    static constexpr std::pair<TextAlignment, const char*> list[] = {
        {TextAlignment::Left, "Left"}, {TextAlignment::Center, "Center"}, {TextAlignment::Right, "Right"}};
};

WHITTLE_COMPONENT(RectTransform) {
    type.Field("anchorMin", &RectTransform::anchorMin)
        .Field("anchorMax", &RectTransform::anchorMax)
        .Field("pivot", &RectTransform::pivot)
        .Field("anchoredPosition", &RectTransform::anchoredPosition)
        .Field("sizeDelta", &RectTransform::sizeDelta);
}

// ImageMesh clamps the fill amount to 0 to 1 and ignores it for None: 1.5 with Horizontal covers
// the whole rectangle.
WHITTLE_COMPONENT(Image) {
    type.Field("sprite", &Image::sprite)
        .Field("color", &Image::color)
        .Field("fillMethod", &Image::fillMethod)
        .Field("fillAmount", &Image::fillAmount)
        .Field("raycastTarget", &Image::raycastTarget);
}

WHITTLE_COMPONENT(Button) { type.Field("interactable", &Button::interactable).Field("onClick", &Button::onClick); }

// The font size is in canvas pixels and TextMesh multiplies it by the canvas scale: 32 at scale 2
// comes out as 64 screen pixels.
WHITTLE_COMPONENT(Text) {
    type.Field("text", &Text::text)
        .Field("fontSize", &Text::fontSize)
        .Field("color", &Text::color)
        .Field("alignment", &Text::alignment)
        .Field("bold", &Text::bold);
}

// The drag state is left out, as it belongs to the running frame loop. Without live content, drags
// and RefreshLayout do nothing.
WHITTLE_COMPONENT(ScrollRect) {
    type.Field("content", &ScrollRect::content)
        .Field("viewport", &ScrollRect::viewport)
        .Field("horizontal", &ScrollRect::horizontal)
        .Field("blocked", &ScrollRect::blocked)
        .Operation("RefreshLayout", &ScrollRect::RefreshLayout);
}

// Naming Arrange as an operation lets a scene-file event call it, in the form
// "#id/HorizontalLayoutGroup.Arrange".
WHITTLE_COMPONENT(HorizontalLayoutGroup) {
    type.Field("spacing", &HorizontalLayoutGroup::spacing)
        .Field("paddingLeft", &HorizontalLayoutGroup::paddingLeft)
        .Field("childWidth", &HorizontalLayoutGroup::childWidth)
        .Operation("Arrange", &HorizontalLayoutGroup::Arrange);
}

}  // namespace whittle
