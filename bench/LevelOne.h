#pragma once
// Level 1 played by the headless runner's input script, undrawn, in a data folder of its own: what
// the native level benchmarks and the WebAssembly step harness both step through.
#include <filesystem>
#include <memory>

#include "FreshGame.h"
#include "InputScript.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "platform/render/NullRenderBackend.h"
#include "platform/render/RenderSystem.h"
#include "platform/scene/WorldSetup.h"

namespace whittle {

class LevelOne {
public:
    static constexpr double kStep = 1.0 / 60;
    static constexpr int kFrames = 72 * 60;  // the input script's last event is at 71.1 s

    explicit LevelOne(std::filesystem::path data) : data_(std::move(data)) {
        StartFreshGame(data_);
        script_ = InputScript::Load(WHITTLE_BENCH_FIXTURES "/play_level1.json");
        world_ = std::make_unique<World>();
        WorldSetup::InstallSystems(*world_);
        render_ = &world_->AddSystem<RenderSystem>(std::make_unique<NullRenderBackend>());
        world_->SetInputFeed([this] { script_.Feed(Time::time()); });
        SceneManager::LoadSceneNow(0);
    }
    ~LevelOne() {
        world_.reset();
        std::filesystem::remove_all(data_);
    }
    LevelOne(const LevelOne&) = delete;
    LevelOne& operator=(const LevelOne&) = delete;

    World& world() { return *world_; }
    RenderSystem& render() { return *render_; }

private:
    std::filesystem::path data_;
    InputScript script_;
    std::unique_ptr<World> world_;  // made once the folders and settings are in place
    RenderSystem* render_ = nullptr;
};

}  // namespace whittle
