#pragma once

namespace whittle {

// Plays the sounds of the work in the page while it lives: the samples are synthesised here, as on
// the desktop, handed to the page once, and played through Web Audio (web/sound.js), whose context
// the browser lets start only at the player's first touch.
class WebSound {
public:
    WebSound();
    ~WebSound();
    WebSound(const WebSound&) = delete;
    WebSound& operator=(const WebSound&) = delete;
};

}  // namespace whittle
