/*
 * Runs each fuzz target over the files in its own corpus folder, as one parameterized test per
 * target. There is no expected output: a seed passes when the target returns.
 */
#include <gtest/gtest.h>

#include "FuzzTargets.h"
#include "platform/core/Paths.h"
#include "support/TempDataDir.h"

namespace whittle::test {
namespace {

class FuzzCorpus : public ::testing::TestWithParam<fuzz::Target> {};

// Every seed, and every input a fuzzer once crashed on, is run again by every build.
TEST_P(FuzzCorpus, EverySeedRunsWithoutACrash) {
    const fuzz::Target& target = GetParam();
    const std::filesystem::path folder = std::filesystem::path(WHITTLE_FUZZ_CORPUS) / target.name;
    ASSERT_TRUE(std::filesystem::is_directory(folder)) << folder;
    // Both live until the test ends, so they cover every seed.
    TempDataDir data;
    LogCapture quiet;
    // Remembered and put back after the loop, in case a target changes the asset folder.
    const std::filesystem::path assets = Paths::assetDir();
    int seeds = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        SCOPED_TRACE(entry.path().string());
        target.run(ReadText(entry.path()));
        ++seeds;
    }
    Paths::SetAssetDir(assets);
    // An empty folder would otherwise pass without running anything.
    EXPECT_GT(seeds, 0);
}

INSTANTIATE_TEST_SUITE_P(Targets, FuzzCorpus, ::testing::ValuesIn(fuzz::Targets()),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace whittle::test
