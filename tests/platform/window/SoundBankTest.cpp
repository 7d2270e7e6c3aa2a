#include "platform/window/internal/SoundBank.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace whittle {
namespace {

// Every sound is short, audible, within the sample range, ends silent, and comes out the same twice.
TEST(SoundBank, EverySoundIsAShortCleanCueAndTheSameOnEveryLaunch) {
    const SoundBank bank, again;
    for (int c = 0; c < kSoundCueCount; ++c) {
        const SoundCue cue = static_cast<SoundCue>(c);
        const auto& s = bank.sound(cue);
        SCOPED_TRACE("cue " + std::to_string(c));
        ASSERT_FALSE(s.empty());
        EXPECT_LT(s.size(), static_cast<size_t>(SoundBank::kRate)) << "under a second";
        float peak = 0;
        for (float v : s) peak = std::max(peak, std::fabs(v));
        EXPECT_GT(peak, 0.05f);
        EXPECT_LE(peak, 0.9f) << "room left for cues that sound together";
        EXPECT_LT(std::fabs(s.back()), 0.01f) << "no click at the end";
        EXPECT_EQ(s, again.sound(cue));
        EXPECT_LT(SoundBank::RetriggerGap(cue), s.size());
    }
}

}  // namespace
}  // namespace whittle
