#pragma once
#include "CommandLine.h"

namespace whittle {

// Runs the game from the launch scene: headless with a fixed frame time, or in a window.
class Runner {
public:
    explicit Runner(CommandLine options) : options_(std::move(options)) {}
    // The process exit code: 0 when the run ended as asked, 2 for bad input or setup.
    int Run();

private:
    int RunHeadless();
    long FramesToRun() const;

    CommandLine options_;
};

}  // namespace whittle
