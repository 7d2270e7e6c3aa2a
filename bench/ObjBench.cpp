#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "platform/render/MeshGenerators.h"
#include "platform/render/ObjLoader.h"
#include "platform/render/ObjWriter.h"

namespace {
using namespace whittle;

// A sphere of about 200,000 triangles, as the developer tools read and write it.
const Mesh& BigSphere() {
    static const Mesh sphere = MeshGenerators::Sphere(1, 317, 316);
    return sphere;
}

std::filesystem::path BenchFile() { return std::filesystem::temp_directory_path() / "whittle_obj_bench.obj"; }

void BM_ObjSave(benchmark::State& state) {
    const Mesh& mesh = BigSphere();
    std::string problem;
    for (auto _ : state) benchmark::DoNotOptimize(ObjWriter::Save(mesh, BenchFile(), problem));
    state.counters["triangles"] = static_cast<double>(mesh.AllTriangles().size() / 3);
    std::filesystem::remove(BenchFile());
}
BENCHMARK(BM_ObjSave)->Unit(benchmark::kMillisecond);

void BM_ObjLoad(benchmark::State& state) {
    std::string problem;
    ObjWriter::Save(BigSphere(), BenchFile(), problem);
    for (auto _ : state) benchmark::DoNotOptimize(ObjLoader::Load(BenchFile()));
    state.counters["triangles"] = static_cast<double>(BigSphere().AllTriangles().size() / 3);
    std::filesystem::remove(BenchFile());
}
BENCHMARK(BM_ObjLoad)->Unit(benchmark::kMillisecond);

}  // namespace
