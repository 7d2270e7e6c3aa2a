// The smallest station: one component with one timed sequence, a scene built in code, and
// 60 headless frames (one second of game time). Run it: build/release/examples/minimal_station
#include <cstdio>
#include <memory>

#include "platform/core/Component.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "platform/render/Camera.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshGenerators.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/NullRenderBackend.h"
#include "platform/render/RenderSystem.h"
#include "platform/scene/WorldSetup.h"
#include "platform/tween/Tween.h"

using namespace whittle;

// A piece on the lathe: it turns every frame, and a timed sequence lifts it off when it is done.
class Turner : public Component {
public:
    float turnSpeed = 90;   // degrees per second about the piece's own y axis
    double turnTime = 0.5;  // seconds of game time before the lift
    float liftHeight = 1;   // world units
    bool lifted = false;

    void Start() override { StartSequence(Turn()); }
    void Update() override {
        if (!lifted) transform().Rotate(vec3(0, turnSpeed * Time::deltaTime(), 0));
    }

private:
    // The design's steps, one line each: turn for a while, then lift the piece off.
    Sequence Turn() {
        co_await Wait(turnTime);
        lifted = true;
        Tween::MoveY(transform(), transform().position().y + liftHeight, 0.25f);
        co_await Wait(0.25);
        Log::Info("the piece is off the lathe at " + std::to_string(Time::time()) + " s");
    }
};

int main() {
    World world;
    WorldSetup::InstallSystems(world);
    auto backend = std::make_unique<NullRenderBackend>();
    const NullRenderBackend& drawn = *backend;
    world.AddSystem<RenderSystem>(std::move(backend));

    Object& camera = world.CreateObject("Main Camera");
    camera.tag = "MainCamera";
    camera.Add<Camera>();
    camera.transform().SetPosition(vec3(0, 1, -5));

    Object& piece = world.CreateObject("Piece");
    piece.Add<MeshFilter>().sharedMesh = std::make_shared<Mesh>(MeshGenerators::Cylinder(0.3f, 1));
    piece.Add<MeshRenderer>().sharedMaterials = {std::make_shared<Material>()};
    Turner& turner = piece.Add<Turner>();

    for (int frame = 0; frame < 60; ++frame) world.Step(1.0 / 60.0);

    // The example is also a test: the sequence ran to its end, the tween placed the piece and
    // every frame drew it.
    const float y = piece.transform().position().y;
    const bool ok = turner.lifted && y > 0.999f && y < 1.001f && drawn.frames() == 60 && drawn.draws() >= 60;
    std::printf("%s: piece at height %.3f after %ld frames, %ld draws\n", ok ? "ok" : "FAILED", y, drawn.frames(),
                drawn.draws());
    return ok ? 0 : 1;
}
