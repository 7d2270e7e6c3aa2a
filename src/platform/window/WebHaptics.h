#pragma once

namespace whittle {

// Plays the haptic cues in the page while it lives: navigator.vibrate where the browser has it
// (web/feedback.js). The sounds are WebSound's.
class WebHaptics {
public:
    WebHaptics();
    ~WebHaptics();
    WebHaptics(const WebHaptics&) = delete;
    WebHaptics& operator=(const WebHaptics&) = delete;
};

}  // namespace whittle
