/*
 * The rate comes from unscaled time, so slowed game time does not distort it.
 */
#include "flow/Fps.h"

#include <string>

#include "platform/core/Time.h"
#include "platform/scene/Registry.h"

namespace whittle {

void Fps::Update() {
    // At a steady 60 the value goes from 0 to about 30, 45 and 52.5; the label drops the fraction.
    fps += (float(1.0 / Time::unscaledDeltaSeconds()) - fps) * 0.5f;
    text->text = std::to_string(int(fps));
}

WHITTLE_COMPONENT(Fps) { type.Field("text", &Fps::text).RequireReferences(); }

}  // namespace whittle
