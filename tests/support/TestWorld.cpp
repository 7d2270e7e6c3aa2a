#include "support/TestWorld.h"

#include <cmath>

#include "flow/GameManager.h"
#include "platform/scene/AssetCache.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/WorldSetup.h"
#include "platform/services/Advertising.h"
#include "platform/services/Haptics.h"
#include "platform/services/ProgressionAnalytics.h"
#include "platform/services/PublisherAnalytics.h"
#include "platform/services/Sounds.h"
#include "platform/settings/Settings.h"

namespace whittle::test {

void TestWorld::SetUp() {
    Time::Reset();
    Input::Reset();
    Screen::SetSize(540, 960);
    Random::Seed(1);
    data_ = std::make_unique<TempDataDir>();
    Settings::Reload();
    Advertising::Reset();
    ProgressionAnalytics::Reset();
    PublisherAnalytics::Reset();
    Haptics::Reset();
    Sounds::Reset();
    GameManager::ResetForTests();
    SceneManager::Reset();
    Paths::SetAssetDir(WHITTLE_ASSET_DIR);
    world_ = std::make_unique<World>();
    WorldSetup::InstallSystems(*world_);
}

void TestWorld::TearDown() {
    world_.reset();
    Settings::Reload();
    data_.reset();
}

void TestWorld::Step(int frames) {
    for (int i = 0; i < frames; ++i) world_->Step(kFrame);
}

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
