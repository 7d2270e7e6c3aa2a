/*
 * Checks that one ResetAll call restores the starting state of time, input, screen, random numbers
 * and the service counters. The test resets to get a known start, disturbs these statics, resets
 * again and compares.
 */
#include <gtest/gtest.h>

#include "platform/core/Input.h"
#include "platform/core/Random.h"
#include "platform/core/Screen.h"
#include "platform/core/StaticState.h"
#include "platform/core/Time.h"
#include "platform/services/Haptics.h"
#include "platform/services/ProgressionAnalytics.h"
#include "platform/services/PublisherAnalytics.h"
#include "platform/services/Sounds.h"
#include "support/TempDataDir.h"

namespace whittle::test {
namespace {

// Every engine static an earlier test leaves behind is back as a fresh process has it after one
// call, without the caller naming any of them.
TEST(StaticState, OneResetPutsEveryEngineStaticBackAsAFreshProcessHasIt) {
    TempDataDir data;
    StaticState::ResetAll();
    // The reference for the check further down, so the test need not know the starting seed.
    const float firstDraw = Random::Range(0, 1);

    Time::SetTimeScale(2);
    Time::Advance(1.0 / 60);
    Input::Queue({PointerAction::Down, vec2(10, 20)});
    Screen::SetSize(100, 200);
    // Reseeding and drawing move the generator away from its start, so only a real reset can bring
    // the first draw back.
    Random::Seed(7);
    Random::Range(0, 1);
    Sounds::Play(SoundCue::Chop);
    Haptics::Play(HapticPattern::Success);
    ProgressionAnalytics::Initialize();
    PublisherAnalytics::GameStart();

    StaticState::ResetAll();
    EXPECT_EQ(Time::time(), 0);
    EXPECT_EQ(Time::timeScale(), 1);
    EXPECT_EQ(Time::frameCount(), 0);
    EXPECT_TRUE(Input::queued().empty());
    EXPECT_EQ(Screen::width(), 540);
    EXPECT_EQ(Screen::height(), 960);
    // Has to be the first draw since the reset; an extra one before it would compare different
    // places in the series.
    EXPECT_EQ(Random::Range(0, 1), firstDraw);
    EXPECT_EQ(Sounds::count(SoundCue::Chop), 0);
    EXPECT_EQ(Haptics::count(HapticPattern::Success), 0);
    EXPECT_FALSE(ProgressionAnalytics::initialized());
    EXPECT_TRUE(PublisherAnalytics::events().empty());
}

}  // namespace
}  // namespace whittle::test
