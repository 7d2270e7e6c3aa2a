#pragma once
#include <functional>
#include <vector>

namespace whittle {

enum class HapticPattern { SoftImpact, Success };

// Haptic cues: every build counts them; the desktop window plugs in a player (an SDL click).
class Haptics {
public:
    static void Play(HapticPattern pattern);
    // An empty function leaves only the counting.
    static void SetPlayer(std::function<void(HapticPattern)> player);

    static int count(HapticPattern pattern);
    // Every cue played, in order.
    static const std::vector<HapticPattern>& played();

    // Forgets the cues and the player.
    static void Reset();
};

}  // namespace whittle
