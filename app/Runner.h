#pragma once
#include <optional>

#include "CommandLine.h"
#include "InputRecorder.h"
#include "InputScript.h"
#include "MemoryLog.h"
#include "ShotFolder.h"
#include "flow/Autoplayer.h"
#include "platform/settings/DataFolderLock.h"

namespace whittle {

class FpsCounter;
class FramePacer;
class GameWindow;
class GLRenderBackend;
class LoadCurtain;
class OnDemandBackend;
class World;

// Runs the game from the launch scene: headless with a fixed frame time, or in a window.
class Runner {
public:
    explicit Runner(CommandLine options) : options_(std::move(options)) {}
    // The process exit code: 0 when the run ended as asked, 1 when the built-in player found a
    // level part that did not end, 2 for bad input or setup.
    int Run();

private:
    int RunHeadless();
    int RunWindow();
    // The window's frames until it is closed or the run's frames or seconds are over.
    int WindowLoop(GameWindow& window, World& world, FramePacer& pacer, FpsCounter& fps,
                   const GLRenderBackend* glBackend, LoadCurtain& curtain);
    // Checks what the run was given (input script, build list); an exit code when it is wrong.
    std::optional<int> Prepare(InputScript& script);
    // The data folder, settings, seed, screen and clock: only once nothing else can fail first,
    // so a bad run writes nothing.
    std::optional<int> PrepareData();
    // A scene given on the command line must be a file inside the asset folder.
    std::optional<int> CheckSceneOption() const;
    // The world's systems and the launch scene; an exit code when the scene does not load.
    std::optional<int> StartWorld(World& world, InputScript& script, OnDemandBackend* onDemand);
    std::optional<int> OpenSceneAlone();
    long FramesToRun() const;
    // After each frame of autoplay: the shots of the frame, then an exit code once the run is over.
    std::optional<int> AfterAutoplayFrame(const GLRenderBackend* gl);
    bool RunsUntilLevels() const { return options_.autoplay && !options_.seconds && !options_.frames; }

    CommandLine options_;
    Autoplayer autoplayer_;
    ShotFolder shots_;
    MemoryLog memoryLog_;
    InputRecorder recorder_;
    DataFolderLock dataLock_;  // held for the whole run
};

}  // namespace whittle
