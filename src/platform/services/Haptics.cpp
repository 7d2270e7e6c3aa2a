/*
 * Records haptic cues in static state and passes each on to a player function if one is set.
 * History and counts are updated first, so they work without a player.
 */
#include "platform/services/Haptics.h"

#include <map>

#include "platform/core/StaticState.h"
#include "platform/services/RecentEvents.h"

namespace whittle {
namespace {
struct Cues {
    RecentEvents<HapticPattern> played;
    std::map<HapticPattern, int> counts;
    std::function<void(HapticPattern)> player;
};

Cues& cues() {
    static Cues c;
    return c;
}
}  // namespace

void Haptics::Play(HapticPattern pattern) {
    cues().played.Add(pattern);
    // A pattern's first use creates its count at 0 before adding.
    ++cues().counts[pattern];
    if (cues().player) cues().player(pattern);
}

void Haptics::SetPlayer(std::function<void(HapticPattern)> player) { cues().player = std::move(player); }

int Haptics::count(HapticPattern pattern) {
    auto found = cues().counts.find(pattern);
    return found == cues().counts.end() ? 0 : found->second;
}

const std::deque<HapticPattern>& Haptics::played() { return cues().played.all(); }
// Also removes the player, so it must be set again.
void Haptics::Reset() { cues() = Cues{}; }

namespace {
[[maybe_unused]] const bool hapticsResets = StaticState::Register(&Haptics::Reset);
}  // namespace

}  // namespace whittle
