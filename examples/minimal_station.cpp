// The smallest whole station: a level part that marks its progress step and switches its objects
// on, a tool controller driven by pointer drags, the scene as JSON read by the loader that reads
// the real scene files, and 60 headless frames (one second of game time) of scripted pointer input.
// Run it: build/release/examples/minimal_station; it exits 0 when the part handed its piece over.
// A real station's scene objects and the input that plays it are written by its module under
// tools/level/stations/ (grater.py is a short one), which tools/make_level1.py puts into the level.
#include <algorithm>
#include <cstdio>

#include <nlohmann/json.hpp>

#include "flow/BaseController.h"
#include "flow/PartManager.h"
#include "flow/ProgressManager.h"
#include "platform/core/Input.h"
#include "platform/core/Paths.h"
#include "platform/core/Screen.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "platform/scene/BuildList.h"
#include "platform/scene/Registry.h"
#include "platform/scene/SceneError.h"
#include "platform/scene/SceneLoader.h"
#include "platform/scene/TimedPointerEvent.h"
#include "platform/scene/WorldSetup.h"
#include "platform/tween/Tween.h"

using namespace whittle;

// The level part. In a level, `Manager` calls Activate once its camera has reached the viewpoint,
// and Deactivate when the station asks for the next part.
class PolishingManager : public PartManager {
public:
    int step = 4;      // the progress step it marks on the bar (a ProgressStep), 0 to 4
    Ref<Object> tray;  // where the polished piece is handed over
    bool handedOver = false;

    void Activate() override { ActivateStep(static_cast<ProgressStep>(step)); }
    void Deactivate() override { SetObjectsActive(false); }
    // A real station sends its piece to an inventory slot (`InventoryManager::AddObj`) and calls
    // `Manager::NextPart`; this one lays it on its tray.
    void HandOver(Object& piece) { StartSequence(HandOverStream(piece)); }

private:
    Sequence HandOverStream(Ref<Object> piece) {
        Tween::Move(piece->transform(), tray->transform().position(), 0.3f);
        co_await Wait(0.3);
        handedOver = piece.alive();
    }
};
WHITTLE_COMPONENT(PolishingManager) {
    type.Base<PartManager>()
        .Field("step", &PolishingManager::step)
        .Field("tray", &PolishingManager::tray)
        .RequireReferences()
        .Check([](const PolishingManager& m, const SceneCheck& s) {
            s.Within(m.step, 0, kProgressStepCount - 1, "step", "the step");
        });
}

// The tool, on the piece: rubbing the piece with the pointer polishes it, and `complete` is the
// share rubbed. Pointer calls reach it only while its object is on, that is while its part runs.
class Polisher : public BaseController {
public:
    float rubLength = 500;  // screen pixels of pointer travel that polish the piece
    Ref<PolishingManager> part;

    void Enable() override { SetEnabled(true); }
    void Disable() override { SetEnabled(false); }
    void OnPointerDown() override { last = Input::position(); }
    void OnPointerDrag() override {
        complete = std::min(1.0f, complete + glm::distance(Input::position(), last) / rubLength);
        last = Input::position();
        if (EndCheck() && once) {
            once = false;
            part->HandOver(object());
        }
    }

private:
    vec2 last{0, 0};
    bool once = true;
};
WHITTLE_COMPONENT(Polisher) {
    type.Field("complete", &Polisher::complete)
        .Field("rubLength", &Polisher::rubLength)
        .Field("part", &Polisher::part)
        .RequireReferences()
        .Check([](const Polisher& p, const SceneCheck& s) {
            if (!(p.rubLength > 0)) s.Fail("rubLength", "must be above 0 pixels");
        });
}

// The scene, as a file under assets/scenes/ would hold it. One marker per step serves as both its
// active and its done mark here.
constexpr const char* kScene = R"({"objects": [
  {"id": "camera", "name": "Main Camera", "tag": "MainCamera", "transform": {"position": [0, 1, -5]},
   "components": [{"type": "Camera"}]},
  {"id": "bar", "name": "Progress bar", "active": false, "components": [{"type": "Image", "fillAmount": 0}]},
  {"id": "mark0", "name": "Step 0", "components": [{"type": "Image", "fillAmount": 0}]},
  {"id": "mark1", "name": "Step 1", "components": [{"type": "Image", "fillAmount": 0}]},
  {"id": "mark2", "name": "Step 2", "components": [{"type": "Image", "fillAmount": 0}]},
  {"id": "mark3", "name": "Step 3", "components": [{"type": "Image", "fillAmount": 0}]},
  {"id": "mark4", "name": "Step 4", "components": [{"type": "Image", "fillAmount": 0}]},
  {"id": "progress", "name": "Progress", "components": [{"type": "ProgressManager", "barMain": "#bar",
   "bar": "#bar/Image", "done": ["#mark0/Image", "#mark1/Image", "#mark2/Image", "#mark3/Image"],
   "active": ["#mark0/Image", "#mark1/Image", "#mark2/Image", "#mark3/Image", "#mark4/Image"]}]},
  {"id": "tray", "name": "Tray", "transform": {"position": [1.5, 0.4, 0]}},
  {"id": "piece", "name": "Piece", "active": false, "transform": {"position": [0, 1, 0]},
   "components": [{"type": "MeshFilter", "mesh": {"generator": "cylinder", "radius": 0.3, "height": 1}},
                  {"type": "MeshRenderer"}, {"type": "BoxCollider", "size": [0.6, 1, 0.6]},
                  {"type": "Polisher", "rubLength": 500, "part": "#part/PolishingManager"}]},
  {"id": "part", "name": "Level part: polishing",
   "components": [{"type": "PolishingManager", "objects": ["#piece"], "step": 4, "tray": "#tray"}]}
]})";

// Rubs the middle of the screen, where the camera sees the piece: 500 pixels of travel.
constexpr const char* kInput = R"([{"t": 0.1, "down": [270, 480]}, {"t": 0.2, "move": [370, 480]},
  {"t": 0.3, "move": [170, 480]}, {"t": 0.4, "move": [370, 480]}, {"t": 0.5, "up": [370, 480]}])";

int main() {
    Screen::SetSize(540, 960);
    World world;
    WorldSetup::InstallSystems(world);
    try {
        const BuildList build = BuildList::Load(Paths::assetDir() / "build.json");  // the tag and layer names
        world.Commit(
            SceneLoader(world, {build.tags, build.layers}).StageJson(nlohmann::json::parse(kScene), "station.json"));
    } catch (const SceneError& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 2;
    }
    PolishingManager& part = *world.FindComponent<PolishingManager>();
    part.Activate();  // the sequencer's call, here at once

    std::vector<TimedPointerEvent> script;
    for (const auto& entry : nlohmann::json::parse(kInput)) {
        if (auto problem = TimedPointerEvent::Read(entry, script.emplace_back())) {
            std::fprintf(stderr, "input: at %s: %s\n", problem->at.c_str(), problem->what.c_str());
            return 2;
        }
    }
    size_t next = 0;
    for (int frame = 0; frame < 60; ++frame) {
        for (; next < script.size() && script[next].time <= Time::time() + Time::kTolerance; ++next)
            Input::Queue(script[next].event);
        world.Step(1.0 / 60.0);
    }

    const Polisher& polisher = *world.FindComponent<Polisher>();
    std::printf("%s: polished %.0f %%, piece %s\n", part.handedOver ? "ok" : "FAILED", 100 * polisher.complete,
                part.handedOver ? "handed over" : "kept");
    return part.handedOver ? 0 : 1;
}
