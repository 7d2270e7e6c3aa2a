#include <benchmark/benchmark.h>

#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "platform/paint/ChangeCounter.h"
#include "platform/paint/DecalPainter.h"
#include "platform/paint/Paintable.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshGenerators.h"
#include "platform/render/MeshRenderer.h"

namespace {

using namespace whittle;

// A sphere of radius 1 with 20,000 triangles (100 segments x 100 rings) and a 1024² paint
// texture, and a decal a fifth of its diameter wide that projects onto its front.
struct PaintedPiece {
    World world;
    Paintable* paintable = nullptr;
    DecalPainter* decal = nullptr;
    ChangeCounter* counter = nullptr;

    PaintedPiece() {
        Time::Reset();
        Object& piece = world.CreateObject("piece");
        piece.Add<MeshFilter>().sharedMesh = std::make_shared<Mesh>(MeshGenerators::Sphere(1, 100, 100));
        piece.Add<MeshRenderer>().sharedMaterials = {std::make_shared<Material>()};
        paintable = &piece.Add<Paintable>();
        paintable->textureWidth = paintable->textureHeight = 1024;
        paintable->texture();
        decal = &world.CreateObject("decal").Add<DecalPainter>();
        decal->size = vec3(0.4f, 0.4f, 0.6f);
        counter = &world.CreateObject("counter").Add<ChangeCounter>();
        counter->paintable = paintable;
    }
    // Stamps alternate two colours, so every stamp changes its texels again.
    void NextColour() { decal->color = decal->color.x > 0.5f ? Color(0, 0, 1, 1) : Color(1, 0, 0, 1); }
    size_t triangles() const { return paintable->Get<MeshFilter>()->sharedMesh->AllTriangles().size() / 3; }
};

void BM_PointStamp(benchmark::State& state) {
    PaintedPiece p;
    state.counters["triangles"] = static_cast<double>(p.triangles());
    int texels = 0;
    for (auto _ : state) {
        p.NextColour();
        texels = p.decal->PointStamp(false, 0, 100, 0, vec3(0.1f, 0.2f, -1), Math::Identity());
    }
    state.counters["texels"] = texels;
}
BENCHMARK(BM_PointStamp)->Unit(benchmark::kMicrosecond);

void BM_LineStamp(benchmark::State& state) {
    PaintedPiece p;
    int texels = 0;
    for (auto _ : state) {
        p.NextColour();
        texels = p.decal->LineStamp(false, 0, 100, 0, vec3(-0.5f, 0.2f, -1), vec3(0.5f, -0.1f, -1), Math::Identity());
    }
    state.counters["texels"] = texels;
}
BENCHMARK(BM_LineStamp)->Unit(benchmark::kMicrosecond);

// A point stamp with `range(0)` more painted spheres of 20,000 triangles each out of its reach:
// the far ones should cost a bounds test each, nothing per vertex.
void BM_PointStampAmongFarPieces(benchmark::State& state) {
    PaintedPiece p;
    const auto sphere = std::make_shared<Mesh>(MeshGenerators::Sphere(1, 100, 100));
    for (int i = 0; i < state.range(0); ++i) {
        Object& far = p.world.CreateObject("far");
        far.transform().SetPosition({float(i % 16) * 3 + 10, float(i / 16) * 3, 0});
        far.Add<MeshFilter>().sharedMesh = sphere;
        Paintable& paintable = far.Add<Paintable>();
        paintable.textureWidth = paintable.textureHeight = 16;
        paintable.texture();
    }
    int texels = 0;
    for (auto _ : state) {
        p.NextColour();
        texels = p.decal->PointStamp(false, 0, 100, 0, vec3(0.1f, 0.2f, -1), Math::Identity());
    }
    state.counters["texels"] = texels;
    state.counters["far"] = static_cast<double>(state.range(0));
}
BENCHMARK(BM_PointStampAmongFarPieces)->Arg(0)->Arg(64)->Arg(256)->Unit(benchmark::kMicrosecond);

// The count after a stroke has painted part of the texture; painting keeps it, so this reads it.
void BM_ChangeCount(benchmark::State& state) {
    PaintedPiece p;
    p.decal->LineStamp(false, 0, 100, 0, vec3(-0.8f, 0, -1), vec3(0.8f, 0, -1), Math::Identity());
    int count = 0;
    for (auto _ : state) benchmark::DoNotOptimize(count = p.counter->Count());
    state.counters["changed"] = count;
}
BENCHMARK(BM_ChangeCount);

}  // namespace
