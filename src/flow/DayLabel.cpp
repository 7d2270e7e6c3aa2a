/*
 * The label is written each time the component is enabled, and a missing, zero or negative count
 * shows as day 1.
 */
#include "flow/DayLabel.h"

#include <algorithm>
#include <string>

#include "platform/scene/Registry.h"
#include "platform/settings/Settings.h"

namespace whittle {

void DayLabel::OnEnable() { text->text = "Day " + std::to_string(std::max(1, Settings::GetInt("Level", 1))); }

WHITTLE_COMPONENT(DayLabel) { type.Field("text", &DayLabel::text).RequireReferences(); }

}  // namespace whittle
