#pragma once
#include <gtest/gtest.h>

#include <memory>

#include "platform/core/Input.h"
#include "platform/core/Random.h"
#include "platform/core/Screen.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "support/TempDataDir.h"

namespace whittle::test {

// A fresh world with a fresh data folder and reset process-wide state, stepped at a fixed frame
// time; the pointer is scripted in screen pixels.
class TestWorld : public ::testing::Test {
protected:
    static constexpr double kFrame = 1.0 / 60.0;

    void SetUp() override;
    void TearDown() override;

    void Step(int frames = 1);
    // Steps until game time has grown by `seconds` (to the nearest frame).
    void StepSeconds(double seconds);
    int FramesFor(double seconds) const;

    Object& Make(const std::string& name, Object* parent = nullptr);
    void PointerDown(vec2 p) { Input::Queue({PointerAction::Down, p}); }
    void PointerUp(vec2 p) { Input::Queue({PointerAction::Up, p}); }
    void PointerCancel() { Input::Queue({PointerAction::Cancel, Input::position()}); }
    // Press and release on a point in two frames.
    void Tap(vec2 p);

    World& world() { return *world_; }

    std::unique_ptr<TempDataDir> data_;
    std::unique_ptr<World> world_;
};

}  // namespace whittle::test
