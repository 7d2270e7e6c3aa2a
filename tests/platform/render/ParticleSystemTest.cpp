/*
 * Steps a small world at sixty frames a second and follows particles from emission to the mesh
 * that shows them. They come either all at once from Emit or over time while the system plays, and
 * each world step ages and moves them. Positions are kept in world space, while the mesh is built
 * in the emitter's own space with quads turned to the camera. One last test loads a faulty scene
 * description and checks where the error points.
 */
#include "platform/render/ParticleSystem.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "platform/render/Camera.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/SceneError.h"
#include "platform/scene/SceneLoader.h"

namespace whittle {
namespace {

constexpr double kParticleFrame = 1.0 / 60;

class ParticleSystemTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Game time and the random generator are shared by the whole process, so they are reset
        // here to keep one test from affecting the next.
        Time::Reset();
        Random::Seed(7);
        emitter = &world.CreateObject("Confetti");
        emitter->transform().SetPosition(vec3(1, 2, 3));
        particles = &emitter->Add<ParticleSystem>();
        // Playing on awake takes effect in the first step, so it is switched off before any step;
        // the tests then start from an idle system.
        particles->playOnAwake = false;
        particles->startLifetime = 1;
        // At this rate a playing system emits one particle per frame, and a lifetime of one second
        // lasts sixty frames. The counts in the tests follow from these two numbers.
        particles->rateOverTime = 60;
    }

    void Steps(int frames) {
        for (int i = 0; i < frames; ++i) world.Step(kParticleFrame);
    }

    // Returns copies, so that the result of one run can be compared after the next run has
    // replaced the particles.
    std::vector<vec3> Positions() const {
        std::vector<vec3> all;
        for (const auto& p : particles->particles()) all.push_back(p.position);
        return all;
    }

    // A new world for each test. It owns the objects, and the two pointers below only refer into
    // it.
    World world;
    Object* emitter = nullptr;
    ParticleSystem* particles = nullptr;
};

TEST_F(ParticleSystemTest, ABurstGivesThatManyParticlesThatDieAfterTheirLifetime) {
    particles->Emit(25);
    EXPECT_EQ(particles->particleCount(), 25);
    // After 59 frames the particles are 59/60 of a second old. They go in the frame where their
    // age reaches the lifetime, not in the one after.
    Steps(59);
    EXPECT_EQ(particles->particleCount(), 25);
    Steps(1);  // one second of game time
    EXPECT_EQ(particles->particleCount(), 0);
}

TEST_F(ParticleSystemTest, ABurstStopsAtMaxParticles) {
    particles->maxParticles = 10;
    // Only ten of the 25 fit, and the next burst finds no room. What is over the limit is dropped
    // without an error.
    particles->Emit(25);
    particles->Emit(3);
    EXPECT_EQ(particles->particleCount(), 10);
}

TEST_F(ParticleSystemTest, PlayingEmitsAtTheRateAndRewindStartsOverEmpty) {
    // Longer than the whole test, so no particle dies and the counts show emission alone.
    particles->startLifetime = 5;
    particles->Play();
    Steps(30);
    EXPECT_EQ(particles->particleCount(), 30);
    EXPECT_NEAR(particles->time(), 0.5, 1e-6);

    particles->Rewind();
    EXPECT_EQ(particles->particleCount(), 0);
    EXPECT_EQ(particles->time(), 0);
    EXPECT_TRUE(particles->isPlaying());
    // Six frames give exactly six, so emission starts afresh after the rewind.
    Steps(6);
    EXPECT_EQ(particles->particleCount(), 6);
}

TEST_F(ParticleSystemTest, EmissionOffStopsNewParticlesWhileTheOldOnesLiveOn) {
    particles->Play();
    Steps(30);
    particles->SetEmission(false);
    // The oldest particle is now about forty frames old, so none has died yet and a steady count
    // means that no new ones came.
    Steps(10);
    EXPECT_EQ(particles->particleCount(), 30);
    Steps(50);  // the last one out reaches its second
    EXPECT_EQ(particles->particleCount(), 0);
    EXPECT_TRUE(particles->isPlaying());

    particles->SetEmission(true);
    // Three frames bring three particles: those missed while emission was off are not made up for.
    Steps(3);
    EXPECT_EQ(particles->particleCount(), 3);
}

TEST_F(ParticleSystemTest, StopEndsEmissionButNotTheParticles) {
    particles->Play();
    Steps(10);
    // Unlike switching emission off, this ends playing as well. The particles are at most twenty
    // frames old after the next steps, so the count would drop only if stopping removed them.
    particles->Stop();
    EXPECT_FALSE(particles->isPlaying());
    Steps(10);
    EXPECT_EQ(particles->particleCount(), 10);
}

TEST_F(ParticleSystemTest, ASingleRunPlaysUntilItsLastParticleIsGone) {
    particles->looping = false;
    particles->duration = 1;
    particles->startLifetime = 0.5f;
    particles->Play();
    // Emission covers the full second of the duration. Particles from the last half second are
    // still alive then, and the system counts as playing as long as they are.
    Steps(60);
    EXPECT_NEAR(particles->time(), 1.0, 1e-6);
    EXPECT_TRUE(particles->isPlaying());
    int left = particles->particleCount();
    EXPECT_GT(left, 0);
    // Half a second is the lifetime, so even the last particle is gone after these thirty frames
    // and the system ends by itself.
    Steps(30);
    EXPECT_EQ(particles->particleCount(), 0);
    EXPECT_FALSE(particles->isPlaying());
}

TEST_F(ParticleSystemTest, PlayOnAwakeStartsOnTheFirstFrame) {
    Object& other = world.CreateObject("Sparks");
    auto& sparks = other.Add<ParticleSystem>();
    // Adding the component does not start it, although playing on awake is its default; the first
    // step does.
    EXPECT_FALSE(sparks.isPlaying());
    world.Step(kParticleFrame);
    EXPECT_TRUE(sparks.isPlaying());
    EXPECT_FALSE(particles->isPlaying());
}

TEST_F(ParticleSystemTest, TheSameSeedGivesTheSamePositionsBitForBit) {
    particles->colors = {Color(1, 0, 0, 1), Color(0, 1, 0, 1), Color(0, 0, 1, 1)};
    particles->gravity = 1;
    particles->shape = {40, 0.5f};
    // The seed must be set before Emit, which draws the random numbers. The system is never played
    // here, and the count of 20 below shows that a rewind does not start it, since a playing
    // system would have added one particle per frame.
    auto run = [&] {
        Random::Seed(99);
        particles->Rewind();
        particles->Emit(20);
        Steps(30);
        return Positions();
    };
    std::vector<vec3> first = run();
    std::vector<vec3> second = run();
    ASSERT_EQ(first.size(), 20u);
    EXPECT_EQ(first, second);
    // Particles all in one spot would make the comparison above prove nothing.
    EXPECT_NE(first[0], first[1]);
}

TEST_F(ParticleSystemTest, ParticlesLeaveAlongTheObjectsUpWithinTheConeAngle) {
    emitter->transform().SetEulerAngles(vec3(90, 0, 0));  // up now points along +z
    particles->startSpeed = 4;
    // The shape is a cone angle in degrees followed by a radius. With both at zero, each particle
    // starts at the emitter and leaves straight along its up.
    particles->shape = {0, 0};
    particles->Emit(5);
    for (const auto& p : particles->particles()) {
        EXPECT_NEAR(glm::distance(p.velocity, vec3(0, 0, 4)), 0, 1e-5f);
        EXPECT_NEAR(glm::distance(p.position, vec3(1, 2, 3)), 0, 1e-5f);
    }
    // Removes the first five so that the loop below sees only particles of the wider cone.
    particles->Clear();
    particles->shape = {30, 1};
    // No step follows, so velocities and positions are as emitted. Many samples make a direction
    // outside the cone likely to show up.
    particles->Emit(200);
    for (const auto& p : particles->particles()) {
        float degrees = glm::degrees(std::acos(glm::dot(glm::normalize(p.velocity), vec3(0, 0, 1))));
        EXPECT_LE(degrees, 30.01f);
        EXPECT_LE(glm::distance(p.position, vec3(1, 2, 3)), 1.0001f);
    }
}

// Free fall from rest at `gravity` times the earth's 9.81 m/s², towards world down whatever the
// emitter's turn: after t seconds v = -g t and the drop is g t² / 2, to within the error of 60
// steps a second (the velocity moves first, so each step drops g dt² more: g dt t / 2 in all).
TEST_F(ParticleSystemTest, GravityPullsParticlesDownAtItsMultipleOfTheEarths) {
    constexpr float kEarth = 9.81f;  // m/s²
    // The tilt would show up as sideways speed if gravity followed the emitter's own axes; x and z
    // must stay exactly zero.
    emitter->transform().SetEulerAngles(vec3(0, 30, 150));
    particles->startSpeed = 0;
    // Outlasts the second that is simulated, so the particle can still be read afterwards.
    particles->startLifetime = 5;
    for (const float gravity : {1.0f, 0.5f, 0.0f}) {
        SCOPED_TRACE(gravity);
        particles->Clear();
        particles->gravity = gravity;
        particles->Emit(1);
        const vec3 start = particles->particles()[0].position;
        Steps(60);
        const float g = gravity * kEarth, t = 1, dt = 1.0f / 60;
        const auto& p = particles->particles()[0];
        EXPECT_NEAR(p.velocity.y, -g * t, 1e-4f);
        EXPECT_EQ(p.velocity.x, 0);
        EXPECT_EQ(p.velocity.z, 0);
        // At full gravity the exact drop is 4.905, and the steps may add up to 9.81 / 120 = 0.082.
        // The next line allows the error in that direction only.
        EXPECT_NEAR(start.y - p.position.y, g * t * t / 2, g * dt * t / 2 + 1e-4f);
        EXPECT_GE(start.y - p.position.y, g * t * t / 2 - 1e-4f);
    }
}

TEST_F(ParticleSystemTest, BuildMeshWritesOneColouredQuadPerParticleFacingTheCamera) {
    particles->colors = {Color(1, 0, 0, 1), Color(0, 0, 1, 1)};
    particles->startSize = 0.5f;
    particles->Emit(3);
    quat camera = Math::Euler(20, 30, 0);
    Mesh mesh;
    // Takes just the camera's rotation, so no camera object is needed.
    particles->BuildMesh(mesh, camera);
    ASSERT_EQ(mesh.vertices.size(), 12u);
    ASSERT_EQ(mesh.subMeshes.size(), 1u);
    EXPECT_EQ(mesh.subMeshes[0].size(), 18u);
    vec3 towardsCamera = -(camera * Math::Forward());
    for (int q = 0; q < 3; ++q) {
        const auto& p = particles->particles()[q];
        // The first and third corners lie opposite each other. Their midpoint is the particle's
        // position, and their distance is the side times the root of two, about 0.707 for a size
        // of 0.5.
        vec3 a = mesh.vertices[4 * q], b = mesh.vertices[4 * q + 1], c = mesh.vertices[4 * q + 2];
        // Local to the emitter, which is not turned or scaled: only moved.
        EXPECT_NEAR(glm::distance((a + c) * 0.5f, p.position - vec3(1, 2, 3)), 0, 1e-5f);
        EXPECT_NEAR(glm::distance(a, c), 0.5f * std::sqrt(2.0f), 1e-5f);
        // Faces the camera, wound clockwise as it sees them.
        EXPECT_GT(glm::dot(glm::normalize(glm::cross(b - a, c - a)), towardsCamera), 0.999f);
        EXPECT_NEAR(glm::distance(mesh.normals[4 * q], towardsCamera), 0, 1e-5f);
        for (int v = 0; v < 4; ++v) EXPECT_EQ(mesh.colors[4 * q + v], p.color);
    }
}

TEST_F(ParticleSystemTest, TheObjectShowsItsParticlesThroughItsOwnMesh) {
    // Nothing here added these two; they come with the particle system.
    ASSERT_NE(emitter->Get<MeshFilter>(), nullptr);
    ASSERT_NE(emitter->Get<MeshRenderer>(), nullptr);
    Object& cameraObject = world.CreateObject("Camera");
    // The quads turn towards the camera with this tag, and its turn about y differs from the
    // default so that a fixed direction would fail.
    cameraObject.tag = "MainCamera";
    cameraObject.Add<Camera>();
    cameraObject.transform().SetEulerAngles(vec3(0, 90, 0));

    particles->Emit(4);
    world.Step(kParticleFrame);
    // The reference is used again after sixty more frames, which relies on the system refilling
    // this same mesh.
    Mesh& shown = emitter->Get<MeshFilter>()->mesh();
    ASSERT_EQ(shown.vertices.size(), 16u);
    vec3 towardsCamera = -(cameraObject.transform().rotation() * Math::Forward());
    EXPECT_NEAR(glm::distance(shown.normals[0], towardsCamera), 0, 1e-5f);

    uint64_t version = shown.version();
    Steps(60);
    // Once the last particle dies the mesh must be emptied and its version raised, or the final
    // quads would stay on screen.
    EXPECT_TRUE(shown.vertices.empty());
    EXPECT_GT(shown.version(), version);
}

TEST_F(ParticleSystemTest, ASceneFileWithABadShapeNamesThePlace) {
    // The JSON library reads a brace list of string-keyed pairs as an object and other lists as
    // arrays, so the extra braces make "objects" and "components" arrays of one. The misspelt key
    // "radus" is the deliberate mistake.
    nlohmann::json scene = {
        {"objects",
         {{{"id", "a"},
           {"name", "A"},
           {"components", {{{"type", "ParticleSystem"}, {"shape", {{"angle", 10}, {"radus", 1}}}}}}}}}};
    SceneLoader loader(world);
    try {
        loader.StageJson(scene, "confetti.json");
        FAIL() << "the load went through";
    } catch (const SceneError& e) {
        EXPECT_EQ(e.file, "confetti.json");
        // The path leads to the unknown key itself, not just to the shape or the component that
        // holds it.
        EXPECT_EQ(e.pointer, "/objects/0/components/0/shape/radus");
    }
}

}  // namespace
}  // namespace whittle
