#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <vector>

#include <btBulletCollisionCommon.h>

#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/MeshCollider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshGenerators.h"
#include "platform/scene/WorldSetup.h"

namespace {
using namespace whittle;

vec3 GridPosition(int i) { return {float(i % 20) * 2, float(i / 20) * 2, 10}; }

void Scatter(World& world, int colliders) {
    for (int i = 0; i < colliders; ++i) {
        Object& o = world.CreateObject("box");
        o.transform().SetPosition(GridPosition(i));
        o.Add<BoxCollider>();
    }
}

// Straight down the grid's third column and row: it hits one box and passes the others.
const Ray kGridRay{{4, 4, 0}, {0, 0, 1}};

// The peer: plain Bullet, the same boxes in a collision world, the same ray; args: colliders,
// moving (1: one box far from the ray gets setWorldTransform and updateSingleAabb before every
// cast, as ours moves one object).
void BM_RaycastPeerBullet(benchmark::State& state) {
    btDefaultCollisionConfiguration config;
    btCollisionDispatcher dispatcher(&config);
    btDbvtBroadphase broadphase;
    btCollisionWorld queries(&dispatcher, &broadphase, &config);
    btBoxShape box(btVector3(0.5f, 0.5f, 0.5f));
    std::vector<std::unique_ptr<btCollisionObject>> objects;
    for (int i = 0; i < state.range(0); ++i) {
        const vec3 p = GridPosition(i);
        objects.push_back(std::make_unique<btCollisionObject>());
        objects.back()->setCollisionShape(&box);
        objects.back()->setWorldTransform(btTransform(btQuaternion::getIdentity(), btVector3(p.x, p.y, p.z)));
        queries.addCollisionObject(objects.back().get());
    }
    btCollisionObject mover;
    mover.setCollisionShape(&box);
    mover.setWorldTransform(btTransform(btQuaternion::getIdentity(), btVector3(100, -50, 10)));
    queries.addCollisionObject(&mover);
    const bool moving = state.range(1) != 0;
    btScalar x = 100;
    const btVector3 from(kGridRay.origin.x, kGridRay.origin.y, kGridRay.origin.z);
    const btVector3 to = from + btVector3(0, 0, 1000);
    for (auto _ : state) {
        if (moving) {
            mover.setWorldTransform(btTransform(btQuaternion::getIdentity(), btVector3(x += 0.001f, -50, 10)));
            queries.updateSingleAabb(&mover);
        }
        btCollisionWorld::ClosestRayResultCallback hit(from, to);
        queries.rayTest(from, to, hit);
        benchmark::DoNotOptimize(hit.m_closestHitFraction);
    }
    for (auto& o : objects) queries.removeCollisionObject(o.get());
    queries.removeCollisionObject(&mover);
}
BENCHMARK(BM_RaycastPeerBullet)->ArgsProduct({{50, 500, 5000}, {0, 1}})->ArgNames({"colliders", "moving"});

// Ours on the same boxes with Physics::Raycast; args: colliders, moving (1: one object far from
// the ray moves before every cast; 0: nothing moved since the last frame).
void BM_RaycastAmongColliders(benchmark::State& state) {
    Time::Reset();
    World world;
    WorldSetup::InstallSystems(world);
    Scatter(world, static_cast<int>(state.range(0)));
    Object& mover = world.CreateObject("mover");
    mover.transform().SetPosition({100, -50, 10});
    mover.Add<BoxCollider>();
    world.Step(1.0 / 60);
    const bool moving = state.range(1) != 0;
    float x = 100;
    for (auto _ : state) {
        if (moving) mover.transform().SetPosition({x += 0.001f, -50, 10});
        RaycastHit hit;
        benchmark::DoNotOptimize(Physics::Raycast(kGridRay, hit));
    }
}
BENCHMARK(BM_RaycastAmongColliders)->ArgsProduct({{50, 500, 5000}, {0, 1}})->ArgNames({"colliders", "moving"});

// Level 1's lathe blank: 490 rings of 64 segments, 62,720 triangles.
Mesh LevelBlank() { return MeshGenerators::LatheBlank(0.28f, 1.4f, 490, 64); }

// What a cut does to the blank: the vertices under the brush come a little nearer the axis.
void CutRings(Mesh& mesh, float x) {
    for (vec3& v : mesh.vertices)
        if (std::abs(v.x - x) < 0.02f) v = vec3(v.x, v.y * 0.999f, v.z * 0.999f);
    mesh.MarkChanged();
}

// The blank's collider after a cut, up to the next ray that reads it: its tree is refitted.
void BM_LatheColliderAfterCut(benchmark::State& state) {
    Time::Reset();
    World world;
    WorldSetup::InstallSystems(world);
    Object& blank = world.CreateObject("blank");
    MeshFilter& filter = blank.Add<MeshFilter>();
    filter.sharedMesh = std::make_shared<Mesh>(LevelBlank());
    MeshCollider& collider = blank.Add<MeshCollider>();
    world.Step(1.0 / 60);
    const Ray across{{0, 1, 0}, {0, -1, 0}};
    float x = -0.6f;
    for (auto _ : state) {
        CutRings(filter.mesh(), x += 0.001f);
        collider.SetMesh(filter.sharedMesh);
        RaycastHit hit;
        benchmark::DoNotOptimize(Physics::Raycast(across, hit));
    }
}
BENCHMARK(BM_LatheColliderAfterCut)->Unit(benchmark::kMillisecond);

// The peer, and what a cut cost before: Bullet builds the blank's quantized tree anew.
void BM_LatheColliderPeerBuild(benchmark::State& state) {
    const Mesh mesh = LevelBlank();
    std::vector<float> positions;
    for (const vec3& v : mesh.vertices) positions.insert(positions.end(), {v.x, v.y, v.z});
    std::vector<int> indices(mesh.subMeshes[0].begin(), mesh.subMeshes[0].end());
    btIndexedMesh part;
    part.m_numTriangles = static_cast<int>(indices.size() / 3);
    part.m_triangleIndexBase = reinterpret_cast<const unsigned char*>(indices.data());
    part.m_triangleIndexStride = 3 * sizeof(int);
    part.m_numVertices = static_cast<int>(mesh.vertices.size());
    part.m_vertexBase = reinterpret_cast<const unsigned char*>(positions.data());
    part.m_vertexStride = 3 * sizeof(float);
    btTriangleIndexVertexArray triangles;
    triangles.addIndexedMesh(part, PHY_INTEGER);
    for (auto _ : state) {
        btBvhTriangleMeshShape tree(&triangles, true);
        benchmark::DoNotOptimize(tree.getOptimizedBvh());
    }
}
BENCHMARK(BM_LatheColliderPeerBuild)->Unit(benchmark::kMillisecond);

// A frame of a pile of falling spheres on a table with a trigger volume over it.
void BM_PhysicsFrameOfFallingBodies(benchmark::State& state) {
    Time::Reset();
    World world;
    WorldSetup::InstallSystems(world);
    Object& table = world.CreateObject("table");
    table.Add<BoxCollider>().size = {40, 1, 40};
    Object& volume = world.CreateObject("volume");
    volume.transform().SetPosition({0, 2, 0});
    BoxCollider& trigger = volume.Add<BoxCollider>();
    trigger.size = {40, 2, 40};
    trigger.isTrigger = true;
    for (int i = 0; i < state.range(0); ++i) {
        Object& o = world.CreateObject("ball");
        o.transform().SetPosition({float(i % 10) - 5, 3 + float(i / 10), float(i % 7) - 3});
        o.Add<SphereCollider>().radius = 0.4f;
        o.Add<Rigidbody>();
    }
    for (auto _ : state) world.Step(1.0 / 60);
}
BENCHMARK(BM_PhysicsFrameOfFallingBodies)->Arg(100);

}  // namespace
