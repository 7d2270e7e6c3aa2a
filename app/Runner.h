#pragma once
#include <optional>

#include "CommandLine.h"
#include "InputScript.h"

namespace whittle {

class World;

// Runs the game from the launch scene: headless with a fixed frame time, or in a window.
class Runner {
public:
    explicit Runner(CommandLine options) : options_(std::move(options)) {}
    // The process exit code: 0 when the run ended as asked, 2 for bad input or setup.
    int Run();

private:
    int RunHeadless();
    int RunWindow();
    // Everything a run needs before its world exists; an exit code when something is wrong.
    std::optional<int> Prepare(InputScript& script);
    // The world's systems and the launch scene; an exit code when the scene does not load.
    std::optional<int> StartWorld(World& world, InputScript& script);
    long FramesToRun() const;

    CommandLine options_;
};

}  // namespace whittle
