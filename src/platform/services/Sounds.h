#pragma once
#include <deque>
#include <functional>

namespace whittle {

// The sounds of the work, one per kind of contact; each is a short synthesised sample.
enum class SoundCue { Chips, Chop, Slice, Scrape, Knock, Carve, Paint, Chime, Click };
constexpr int kSoundCueCount = 9;

// Sound cues: every build counts them; the window plugs in a player (the desktop's or the page's
// audio). A cue starts at once, on top of those still sounding: none waits for another.
class Sounds {
public:
    static void Play(SoundCue cue);
    // An empty function leaves only the counting.
    static void SetPlayer(std::function<void(SoundCue)> player);

    static int count(SoundCue cue);
    // The last cues asked for (at most RecentEvents::kKept), in order.
    static const std::deque<SoundCue>& played();

    // Forgets the cues and the player.
    static void Reset();
};

}  // namespace whittle
