#include "platform/services/Haptics.h"

#include <algorithm>

namespace whittle {
namespace {
struct Cues {
    std::vector<HapticPattern> played;
    std::function<void(HapticPattern)> player;
};

Cues& cues() {
    static Cues c;
    return c;
}
}  // namespace

void Haptics::Play(HapticPattern pattern) {
    cues().played.push_back(pattern);
    if (cues().player) cues().player(pattern);
}

void Haptics::SetPlayer(std::function<void(HapticPattern)> player) { cues().player = std::move(player); }

int Haptics::count(HapticPattern pattern) {
    const auto& played = cues().played;
    return static_cast<int>(std::count(played.begin(), played.end(), pattern));
}

const std::vector<HapticPattern>& Haptics::played() { return cues().played; }
void Haptics::Reset() { cues() = Cues{}; }

}  // namespace whittle
