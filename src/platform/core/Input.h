#pragma once
#include <vector>

#include "platform/core/Math.h"

namespace whittle {

// Cancel ends a press without a release: the system took the touch (a gesture, a call) or the
// window lost the focus.
enum class PointerAction { Down, Move, Up, Cancel };

struct PointerEvent {
    PointerAction action = PointerAction::Move;
    vec2 position{0, 0};  // screen pixels, origin bottom left
};

// The single pointer: a finger on the phone, the mouse on the desktop.
// On the frame of a press it is pressed and held; on the frame of a release it is released and
// no longer held. On the frame of a cancel it is cancelled and no longer held, and not released:
// nothing that acts on a release acts on it. A press taken by the user interface is not seen by
// the world at all.
class Input {
public:
    static bool pressed();
    static bool held();
    static bool released();
    static bool cancelled();
    static vec2 position();

    // What the pointer did whoever owns the press; the user interface reads these.
    static bool rawPressed();
    static bool rawHeld();
    static bool rawReleased();
    static bool rawCancelled();

    // The user interface owns the current press until its release or cancel.
    static void CaptureByInterface();
    static bool capturedByInterface();

    // Frame loop: queue events as they come, apply them at the start of a frame.
    static void Queue(const PointerEvent& event);
    // The events waiting for the next frame, in order (a session recorder reads them).
    static const std::vector<PointerEvent>& queued();
    static void BeginFrame();
    static void Reset();
};

}  // namespace whittle
