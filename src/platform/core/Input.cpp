/*
 * Turns the pointer events queued between frames into flags that hold for one whole frame. Queue
 * only appends; BeginFrame clears the one-frame flags, replays the events in order and empties the
 * queue, while the held flag and the position carry over. The plain queries hide a captured press
 * and the raw ones do not.
 */
#include "platform/core/Input.h"

#include "platform/core/StaticState.h"

namespace whittle {
namespace {
struct PointerState {
    std::vector<PointerEvent> queued;
    vec2 position{0, 0};
    bool pressed = false, held = false, released = false, cancelled = false;
    bool captured = false;
};
// Built on first use, so it exists whatever the order of static initialisation.
PointerState& state() {
    static PointerState s;
    return s;
}
}  // namespace

bool Input::pressed() { return state().pressed && !state().captured; }
bool Input::held() { return state().held && !state().captured; }
bool Input::released() { return state().released && !state().captured; }
bool Input::cancelled() { return state().cancelled && !state().captured; }
vec2 Input::position() { return state().position; }
bool Input::rawPressed() { return state().pressed; }
bool Input::rawHeld() { return state().held; }
bool Input::rawReleased() { return state().released; }
bool Input::rawCancelled() { return state().cancelled; }
void Input::CaptureByInterface() { state().captured = true; }
bool Input::capturedByInterface() { return state().captured; }

void Input::Queue(const PointerEvent& event) { state().queued.push_back(event); }
const std::vector<PointerEvent>& Input::queued() { return state().queued; }

void Input::BeginFrame() {
    PointerState& s = state();
    // A capture lasts through the release (or cancel) frame, then the next press is free again.
    if (s.released || s.cancelled) s.captured = false;
    // Cleared only after the capture test, which still needs the flags of the last frame.
    s.pressed = s.released = s.cancelled = false;
    for (const PointerEvent& e : s.queued) {
        s.position = e.position;
        // A second Down while held moves only the position. A Down and an Up in one batch leave
        // pressed and released both true and held false, so a quick tap is still seen.
        if (e.action == PointerAction::Down && !s.held) {
            s.pressed = s.held = true;
            s.captured = false;
        } else if (e.action == PointerAction::Up && s.held) {
            s.released = true;
            s.held = false;
        } else if (e.action == PointerAction::Cancel && s.held) {
            s.cancelled = true;
            s.held = false;
        }
    }
    s.queued.clear();
}

void Input::Reset() { state() = PointerState{}; }

namespace {
[[maybe_unused]] const bool inputResets = StaticState::Register(&Input::Reset);
}  // namespace

}  // namespace whittle
