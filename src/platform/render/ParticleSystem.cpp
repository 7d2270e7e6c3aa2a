/*
 * Simulates particles in world space and rebuilds one mesh of camera-facing quads from them as the
 * frames pass. Each step ages and moves the particles already out, then emits new ones, then
 * advances the emission clock, so a newborn first moves on the following step. Timed emission and
 * direct bursts both go through Emit and its cap on living particles. The playback calls steer the
 * simulation only through shared state: the playing flag, the clock and the emission remainder.
 */
#include "platform/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include <nlohmann/json.hpp>

#include "platform/core/Object.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/render/Camera.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/LoadContext.h"
#include "platform/scene/Registry.h"
#include "platform/scene/SceneCheck.h"

namespace whittle {
namespace {
constexpr float kDeg = Math::kPi / 180.0f;

// Corners of a unit quad around its centre, clockwise as the camera sees them.
constexpr vec2 kCorners[4] = {{-0.5f, -0.5f}, {-0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, -0.5f}};
constexpr vec2 kCornerUv[4] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
}  // namespace

void ParticleSystem::Awake() { EnsureRenderer(); }

void ParticleSystem::Start() {
    // Decided here rather than in Awake so fields set in code right after Add still count.
    if (playOnAwake && !controlled_) Play();
}

void ParticleSystem::Update() {
    Simulate(Time::deltaTime());
    RefreshShownMesh();
}

// Adds only what is absent, so a mesh, renderer or material already set on the object is kept.
void ParticleSystem::EnsureRenderer() {
    MeshFilter* filter = Get<MeshFilter>();
    if (!filter) filter = &object().Add<MeshFilter>();
    if (!filter->sharedMesh) filter->sharedMesh = std::make_shared<Mesh>();
    MeshRenderer* renderer = Get<MeshRenderer>();
    if (!renderer) renderer = &object().Add<MeshRenderer>();
    if (renderer->sharedMaterials.empty()) {
        auto material = std::make_shared<Material>();
        material->name = "Particles";
        material->SetMainColor(Color(1, 1, 1, 1));  // the vertex colours carry the look
        renderer->sharedMaterials.push_back(material);
    }
}

// Calling this while already playing does not restart the cycle. The controlled_ flag is set
// before that early return, so Start leaves the decision to the caller either way. Living
// particles are kept.
void ParticleSystem::Play() {
    controlled_ = true;
    if (playing_) return;
    playing_ = true;
    time_ = 0;
    pendingEmission_ = 0;
}

// Leaves the clock where it stands; the next Play sets it back to 0. Called before Start, it also
// keeps playOnAwake from starting the system.
void ParticleSystem::Stop() {
    controlled_ = true;
    playing_ = false;
}

// Does not touch playing_: a running system goes on from time 0 and a stopped one stays stopped.
void ParticleSystem::Rewind() {
    particles_.clear();
    time_ = 0;
    pendingEmission_ = 0;
}

void ParticleSystem::Emit(int count) {
    // The count is checked again before each spawn. With maxParticles 1000 and 995 alive, Emit(20)
    // adds 5 and drops the other 15.
    for (int i = 0; i < count && particleCount() < maxParticles; ++i) SpawnOne();
}

void ParticleSystem::Simulate(float dt) {
    MoveParticles(dt);
    EmitOverTime(dt);
    AdvanceClock(dt);
}

void ParticleSystem::MoveParticles(float dt) {
    for (Particle& p : particles_) p.age += dt;
    // Expired particles go before the move, so none is moved after its end. The tolerance lets one
    // expire on the intended step even when its summed frame times fall a hair short of the
    // lifetime.
    std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime - Time::kTolerance; });
    vec3 fall = vec3(0, -kGravity * gravity * dt, 0);
    for (Particle& p : particles_) {
        // Velocity changes first and the new value moves the particle. With gravity 1 and dt 0.1,
        // a particle at rest reaches 0.981 m/s downwards and drops 0.0981 m in that step.
        p.velocity += fall;
        p.position += p.velocity * dt;
    }
}

void ParticleSystem::EmitOverTime(float dt) {
    bool inCycle = looping || time_ < duration - Time::kTolerance;
    // Returning before the sum below means that time spent with emission off builds up no burst
    // for later.
    if (!playing_ || !emitting || !inCycle) return;
    // Whole particles are emitted and the fraction is carried on. At 10 per second and dt 0.016
    // each step adds 0.16, so the seventh reaches 1.12, emits one and keeps 0.12.
    pendingEmission_ += rateOverTime * dt;
    int due = static_cast<int>(std::floor(pendingEmission_));
    pendingEmission_ -= static_cast<float>(due);
    Emit(due);
}

void ParticleSystem::AdvanceClock(float dt) {
    if (!playing_) return;
    time_ += dt;
    if (time_ < duration - Time::kTolerance) return;
    if (looping) {
        // The overshoot is kept so cycles do not drift: with duration 5, a time of 5.01 becomes
        // 0.01. The max covers a time that passed the test just below duration, which would
        // otherwise turn negative.
        time_ = duration > 0 ? std::max(0.0, time_ - duration) : 0.0;
        return;
    }
    // Held at the end of the cycle, which keeps EmitOverTime shut while the last particles live
    // on.
    time_ = duration;
    // A single run plays on until its last particle is gone.
    if (particles_.empty()) playing_ = false;
}

// The random draws come in a fixed order, with one more only when `colors` is not empty. Adding,
// removing or reordering a draw changes what a repeated run produces.
void ParticleSystem::SpawnOne() {
    float reach = std::sqrt(Random::value());  // square root spreads starts evenly over the disc
    float around = 2 * Math::kPi * Random::value();
    // The same reach sets distance and lean. A random value of 0.25 gives reach 0.5: half the
    // radius out and, with an angle of 25, leaning 12.5 degrees.
    float lean = shape.angle * reach * kDeg;
    vec3 outward(std::cos(around), 0, std::sin(around));
    vec3 direction = outward * std::sin(lean) + Math::Up() * std::cos(lean);

    Particle p;
    p.position = transform().TransformPoint(outward * (shape.radius * reach));
    p.velocity = transform().TransformDirection(direction) * startSpeed;
    p.color = colors.empty() ? startColor : colors[Random::Range(0, static_cast<int>(colors.size()))];
    p.size = startSize;
    p.lifetime = startLifetime;
    particles_.push_back(p);
}

void ParticleSystem::BuildMesh(Mesh& mesh, const quat& cameraRotation) const {
    // Corners are laid out in world space and then taken into local space, because drawing applies
    // the object's own transform to the mesh again.
    mat4 toLocal = transform().worldToLocalMatrix();
    vec3 right = cameraRotation * Math::Right(), up = cameraRotation * Math::Up();
    // One normal serves all quads: the direction back towards the camera, in local space.
    vec3 facing = glm::normalize(transform().InverseTransformDirection(-(cameraRotation * Math::Forward())));
    size_t n = particles_.size();
    mesh.vertices.resize(4 * n);
    mesh.normals.assign(4 * n, facing);
    mesh.uv.resize(4 * n);
    mesh.colors.resize(4 * n);
    std::vector<uint32_t> triangles(6 * n);
    for (size_t i = 0; i < n; ++i) {
        const Particle& p = particles_[i];
        for (int c = 0; c < 4; ++c) {
            vec3 world = p.position + (right * kCorners[c].x + up * kCorners[c].y) * p.size;
            mesh.vertices[4 * i + c] = vec3(toLocal * vec4(world, 1));
            mesh.uv[4 * i + c] = kCornerUv[c];
            mesh.colors[4 * i + c] = p.color;
        }
        // Particle 1 starts at vertex 4, so its triangles are 4, 5, 6 and 4, 6, 7.
        uint32_t base = static_cast<uint32_t>(4 * i);
        const uint32_t quad[6] = {base, base + 1, base + 2, base, base + 2, base + 3};
        std::copy(quad, quad + 6, triangles.begin() + static_cast<long>(6 * i));
    }
    mesh.subMeshes.assign(1, std::move(triangles));
    mesh.blendShapes.clear();
    mesh.RecalculateBounds();
    mesh.MarkChanged();
}

void ParticleSystem::RefreshShownMesh() {
    MeshFilter* filter = Get<MeshFilter>();
    // After the last particle dies, one more rebuild empties the mesh and removes the old quads;
    // later frames are then skipped until a particle appears.
    if (!filter || (particles_.empty() && shownEmpty_)) return;
    Camera* camera = Camera::main();
    BuildMesh(filter->mesh(), camera ? camera->transform().rotation() : Math::Identity());
    shownEmpty_ = particles_.empty();
}

// Scene files write the shape as {"angle": degrees, "radius": metres}; both are optional.
template <>
struct FieldCodec<ParticleShape> {
    // Writes only the keys that are present, so an omitted one keeps the value `out` already had.
    static void Read(const json& j, ParticleShape& out, const LoadContext& ctx, const std::string& at) {
        if (!j.is_object()) ctx.Expected(at, "an object {\"angle\": ..., \"radius\": ...}", j);
        for (const auto& [key, value] : j.items()) {
            if (key == "angle") FieldCodec<float>::Read(value, out.angle, ctx, at + "/angle");
            else if (key == "radius") FieldCodec<float>::Read(value, out.radius, ctx, at + "/radius");
            else ctx.Fail(at + "/" + key, "a particle shape has only \"angle\" and \"radius\", not \"" + key + "\"");
        }
    }
};

WHITTLE_COMPONENT(ParticleSystem) {
    type.Field("maxParticles", &ParticleSystem::maxParticles)
        .Field("startLifetime", &ParticleSystem::startLifetime)
        .Field("startSpeed", &ParticleSystem::startSpeed)
        .Field("startSize", &ParticleSystem::startSize)
        .Field("startColor", &ParticleSystem::startColor)
        .Field("colors", &ParticleSystem::colors)
        .Field("gravity", &ParticleSystem::gravity)
        .Field("rateOverTime", &ParticleSystem::rateOverTime)
        .Field("duration", &ParticleSystem::duration)
        .Field("looping", &ParticleSystem::looping)
        .Field("playOnAwake", &ParticleSystem::playOnAwake)
        .Field("shape", &ParticleSystem::shape)
        .Field("emitting", &ParticleSystem::emitting)
        .Check([](const ParticleSystem& p, const SceneCheck& s) {
            s.Within(p.maxParticles, 0, ParticleSystem::kMaxParticles, "maxParticles", "the particle count");
            s.Within(p.rateOverTime, 0.0f, float(ParticleSystem::kMaxParticles), "rateOverTime",
                     "the particles per second");
        });
}

}  // namespace whittle
