/*
 * Pairs each easing curve with the text that scene files use for it, in a table fixed at compile
 * time.
 */
#pragma once
#include <utility>

#include "platform/scene/FieldCodec.h"
#include "platform/tween/Easing.h"

namespace whittle {

// Scene files name easing curves as the tween calls do.
template <>
struct EnumNames<Ease> {
    // All twenty Ease values have a pair; a curve added to the enum needs one here too, since the
    // compiler does not compare the two.
    static constexpr std::pair<Ease, const char*> list[] = {
        {Ease::Linear, "Linear"},         {Ease::InQuad, "InQuad"},      {Ease::OutQuad, "OutQuad"},
        {Ease::InOutQuad, "InOutQuad"},   {Ease::InCubic, "InCubic"},    {Ease::OutCubic, "OutCubic"},
        {Ease::InOutCubic, "InOutCubic"}, {Ease::InQuart, "InQuart"},    {Ease::OutQuart, "OutQuart"},
        {Ease::InOutQuart, "InOutQuart"}, {Ease::InSine, "InSine"},      {Ease::OutSine, "OutSine"},
        {Ease::InOutSine, "InOutSine"},   {Ease::InExpo, "InExpo"},      {Ease::OutExpo, "OutExpo"},
        {Ease::InOutExpo, "InOutExpo"},   {Ease::InBack, "InBack"},      {Ease::OutBack, "OutBack"},
        {Ease::InOutBack, "InOutBack"},   {Ease::OutBounce, "OutBounce"}};
};

}  // namespace whittle
