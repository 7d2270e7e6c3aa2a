/*
 * Loads the input as a script file and feeds it at five times, 0 to 2 seconds; only a
 * std::runtime_error counts as a refusal.
 */
#include <stdexcept>

#include "FuzzScratch.h"
#include "FuzzTargets.h"
#include "InputScript.h"
#include "platform/core/Input.h"

namespace whittle::fuzz {

void InputScriptFile(std::string_view input) {
    const auto file = FuzzScratch::Dir() / "input.json";
    FuzzScratch::Write(file, input);
    Input::Reset();
    try {
        InputScript script = InputScript::Load(file);
        for (double t = 0; t <= 2; t += 0.5) script.Feed(t);
    } catch (const std::runtime_error&) {
    }
    // Reached after a refusal too, so no queued input carries over.
    Input::Reset();
}

}  // namespace whittle::fuzz
