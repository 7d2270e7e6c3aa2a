/*
 * Logs each sound cue in a bounded list and a per-cue count, then passes it to the player if one
 * is set. All of it sits in one static object that Reset replaces.
 */
#include "platform/services/Sounds.h"

#include <array>

#include "platform/core/StaticState.h"
#include "platform/services/RecentEvents.h"

namespace whittle {
namespace {
struct SoundLog {
    RecentEvents<SoundCue> played;
    std::array<int, kSoundCueCount> counts{};
    std::function<void(SoundCue)> player;
};

SoundLog& sounds() {
    static SoundLog log;
    return log;
}
}  // namespace

void Sounds::Play(SoundCue cue) {
    SoundLog& s = sounds();
    s.played.Add(cue);
    // The cue's value is the index, so kSoundCueCount must cover every enumerator.
    ++s.counts[static_cast<int>(cue)];
    if (s.player) s.player(cue);
}

void Sounds::SetPlayer(std::function<void(SoundCue)> player) { sounds().player = std::move(player); }
int Sounds::count(SoundCue cue) { return sounds().counts[static_cast<int>(cue)]; }
const std::deque<SoundCue>& Sounds::played() { return sounds().played.all(); }
void Sounds::Reset() { sounds() = SoundLog{}; }

namespace {
[[maybe_unused]] const bool soundsResets = StaticState::Register(&Sounds::Reset);
}  // namespace

}  // namespace whittle
