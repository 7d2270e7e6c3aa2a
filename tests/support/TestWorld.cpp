/*
 * Builds and takes down the world each test runs in, and steps it by a fixed frame time.
 */
#include "support/TestWorld.h"

#include <cmath>

#include "platform/core/StaticState.h"
#include "platform/scene/WorldSetup.h"
#include "platform/settings/Settings.h"

namespace whittle::test {

void TestWorld::SetUp() {
    // Comes first, so the reset and the systems already find the new data dir.
    data_ = std::make_unique<TempDataDir>();
    // The clock, the pointer, the 540 x 960 screen, seed 1, the settings, the services' logs.
    StaticState::ResetAll();
    Paths::SetAssetDir(WHITTLE_ASSET_DIR);
    world_ = std::make_unique<World>();
    WorldSetup::InstallSystems(*world_);
}

void TestWorld::TearDown() {
    // The world goes while its data folder still exists; data_ goes last, as its destructor puts
    // the previous path back.
    world_.reset();
    Settings::Reload();
    data_.reset();
}

void TestWorld::Step(int frames) {
    for (int i = 0; i < frames; ++i) world_->Step(kFrame);
}

// Rounds to the nearest frame, since cutting could lose one when the quotient falls just below a
// whole number.
int TestWorld::FramesFor(double seconds) const { return static_cast<int>(std::lround(seconds / kFrame)); }

void TestWorld::StepSeconds(double seconds) { Step(FramesFor(seconds)); }

Object& TestWorld::Make(const std::string& name, Object* parent) {
    Object& o = world_->CreateObject(name);
    if (parent) o.transform().SetParent(&parent->transform(), false);
    return o;
}

void TestWorld::Tap(vec2 p) {
    PointerDown(p);
    Step();
    PointerUp(p);
    Step();
}

}  // namespace whittle::test
