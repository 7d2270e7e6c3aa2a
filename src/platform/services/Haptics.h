#pragma once
#include <functional>
#include <deque>
#include <functional>

namespace whittle {

enum class HapticPattern { SoftImpact, Success };

// Haptic cues: every build counts them; the desktop window plugs in a player (an SDL click).
class Haptics {
public:
    static void Play(HapticPattern pattern);
    // An empty function leaves only the counting.
    static void SetPlayer(std::function<void(HapticPattern)> player);

    static int count(HapticPattern pattern);
    // The last cues played (at most RecentEvents::kKept), in order; count() counts them all.
    static const std::deque<HapticPattern>& played();

    // Forgets the cues and the player.
    static void Reset();
};

}  // namespace whittle
