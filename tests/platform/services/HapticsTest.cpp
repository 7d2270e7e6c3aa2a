#include "platform/services/Haptics.h"

#include <gtest/gtest.h>

namespace whittle {
namespace {

class HapticsTest : public ::testing::Test {
protected:
    void SetUp() override { Haptics::Reset(); }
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
    EXPECT_EQ(Haptics::played(), (std::vector<HapticPattern>{HapticPattern::SoftImpact, HapticPattern::Success,
                                                             HapticPattern::SoftImpact}));
    EXPECT_EQ(heard, (std::vector<HapticPattern>{HapticPattern::Success, HapticPattern::SoftImpact}));

    Haptics::Reset();
    Haptics::Play(HapticPattern::Success);
    EXPECT_EQ(Haptics::played().size(), 1u);
    EXPECT_EQ(heard.size(), 2u);  // Reset unplugged the player
}

}  // namespace
}  // namespace whittle
