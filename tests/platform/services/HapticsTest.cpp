/*
 * Checks the haptics service, which counts cues for each pattern, remembers the latest ones, and
 * passes them on to a player function if one is set. Its state is static, so the fixture resets it
 * before and after each test.
 */
#include "platform/services/Haptics.h"

#include <gtest/gtest.h>

#include <deque>
#include <vector>

#include "platform/services/RecentEvents.h"

namespace whittle {
namespace {

class HapticsTest : public ::testing::Test {
protected:
    void SetUp() override { Haptics::Reset(); }
    // The player in the first test captures a local vector, so it must be unplugged before another
    // test plays a cue.
    void TearDown() override { Haptics::Reset(); }
};

TEST_F(HapticsTest, CountsEveryCueAndForwardsItToThePlayer) {
    Haptics::Play(HapticPattern::SoftImpact);  // no player yet: only counted
    std::vector<HapticPattern> heard;
    Haptics::SetPlayer([&](HapticPattern pattern) { heard.push_back(pattern); });
    Haptics::Play(HapticPattern::Success);
    Haptics::Play(HapticPattern::SoftImpact);

    EXPECT_EQ(Haptics::count(HapticPattern::SoftImpact), 2);
    EXPECT_EQ(Haptics::count(HapticPattern::Success), 1);
    EXPECT_EQ(Haptics::played(), (std::deque<HapticPattern>{HapticPattern::SoftImpact, HapticPattern::Success,
                                                            HapticPattern::SoftImpact}));
    // The cue played before SetPlayer is not sent later, so the player heard two of the three.
    EXPECT_EQ(heard, (std::vector<HapticPattern>{HapticPattern::Success, HapticPattern::SoftImpact}));

    Haptics::Reset();
    Haptics::Play(HapticPattern::Success);
    EXPECT_EQ(Haptics::played().size(), 1u);
    EXPECT_EQ(heard.size(), 2u);  // Reset unplugged the player
}

// Thousands of levels of cues keep the memory flat and the counts whole.
TEST_F(HapticsTest, KeepsOnlyTheLastCuesButCountsThemAll) {
    // Every fourth cue, from 0 on, is Success: 2500 of 10000. The last index, 9999, leaves 3 when
    // divided by 4, so the newest cue is SoftImpact.
    for (int i = 0; i < 10000; ++i) Haptics::Play(i % 4 ? HapticPattern::SoftImpact : HapticPattern::Success);
    EXPECT_EQ(Haptics::count(HapticPattern::Success), 2500);
    EXPECT_EQ(Haptics::count(HapticPattern::SoftImpact), 7500);
    // The counts are kept apart from the list, so dropping old cues does not lower them.
    EXPECT_EQ(Haptics::played().size(), RecentEvents<HapticPattern>::kKept);
    EXPECT_EQ(Haptics::played().back(), HapticPattern::SoftImpact);
}

}  // namespace
}  // namespace whittle
