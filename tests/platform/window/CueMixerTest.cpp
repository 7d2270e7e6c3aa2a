/*
 * Feeds short sample vectors to a CueMixer and compares the mixed buffers and the count of
 * sounding voices. Mixing moves the voices on by the buffer's length, so the order of starts and
 * mixes decides which samples overlap. The sample vectors are declared before the mixer and so
 * outlive it.
 */
#include "platform/window/internal/CueMixer.h"

#include <gtest/gtest.h>

#include <vector>

namespace whittle {
namespace {

std::vector<float> Mixed(CueMixer& mixer, size_t samples) {
    // Prefilled with 9, which lies outside the clamped range, so a sample that Mix leaves
    // unwritten fails the comparison.
    std::vector<float> out(samples, 9.0f);
    mixer.Mix(out.data(), out.size());
    return out;
}

TEST(CueMixer, CuesOfOneFrameSoundAtOnceNotOneAfterTheOther) {
    const std::vector<float> click{0.5f, 0.25f}, chime{0.1f, 0.1f, 0.1f};
    CueMixer mixer;
    mixer.Start(click);
    mixer.Start(chime);
    EXPECT_EQ(Mixed(mixer, 4), (std::vector<float>{0.6f, 0.35f, 0.1f, 0}));
    EXPECT_EQ(mixer.sounding(), 0u);
    EXPECT_EQ(Mixed(mixer, 2), (std::vector<float>{0, 0}));
}

TEST(CueMixer, ACueStartsInTheNextBufferWhileAnotherStillSounds) {
    const std::vector<float> longTone(6, 0.25f), click{0.5f};
    CueMixer mixer;
    mixer.Start(longTone);
    EXPECT_EQ(Mixed(mixer, 2), (std::vector<float>{0.25f, 0.25f}));
    mixer.Start(click);
    // The long tone is at its third sample: 0.25 + 0.5, then 0.25 alone once the click has ended.
    EXPECT_EQ(Mixed(mixer, 2), (std::vector<float>{0.75f, 0.25f}));
    EXPECT_EQ(mixer.sounding(), 1u);
}

TEST(CueMixer, TheSumIsClampedToTheSampleRange) {
    const std::vector<float> loud{0.75f, -0.75f};
    CueMixer mixer;
    for (int i = 0; i < 3; ++i) mixer.Start(loud);
    // Three voices add up to 2.25 and -2.25 before the clamp.
    EXPECT_EQ(Mixed(mixer, 2), (std::vector<float>{1.0f, -1.0f}));
}

TEST(CueMixer, AStrokeAskedForAgainWithinItsGapIsNotPiledUp) {
    const std::vector<float> chips(8, 0.125f), other(8, 0.25f);
    CueMixer mixer;
    mixer.StartUnlessRecent(chips, 4);
    mixer.StartUnlessRecent(chips, 4);  // the same frame: one voice
    mixer.StartUnlessRecent(other, 4);  // another sound is not held back
    EXPECT_EQ(mixer.sounding(), 2u);
    Mixed(mixer, 3);
    mixer.StartUnlessRecent(chips, 4);  // 3 samples in: still too recent
    EXPECT_EQ(mixer.sounding(), 2u);
    Mixed(mixer, 1);
    mixer.StartUnlessRecent(chips, 4);  // 4 samples in: the run goes on with a new voice
    EXPECT_EQ(mixer.sounding(), 3u);
}

}  // namespace
}  // namespace whittle
