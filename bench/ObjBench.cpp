/*
 * Times saving and loading one large sphere as an OBJ file, and sets the loader beside a minimal
 * parser on the same input. The benchmarks share one lazily built mesh and one path in the temp
 * folder. The two loading benchmarks write the file before their timed loop, and every benchmark
 * deletes it at the end, so none relies on another having run first.
 */
#include <benchmark/benchmark.h>

#include <algorithm>
#include <charconv>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

#include "platform/render/MeshGenerators.h"
#include "platform/render/ObjLoader.h"
#include "platform/render/ObjWriter.h"

namespace {
using namespace whittle;

// A sphere of about 200,000 triangles, as the developer tools read and write it.
const Mesh& BigSphere() {
    // 2 * 317 * (316 - 1) = 199,710 triangles. Being static, it is built on the first call, which
    // each benchmark makes before its timed loop.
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

// The peer: a plain std::from_chars parser for exactly this file (v, vt, vn, then faces of
// v/vt/vn corners), making the same mesh with no checks and no line numbers.
struct PlainObj {
    // The text not yet read, a view that owns nothing: the buffer behind it must outlive the
    // parse.
    std::string_view rest;

    template <class T>
    T Number() {
        while (!rest.empty() && (rest.front() == ' ' || rest.front() == '/')) rest.remove_prefix(1);
        // from_chars skips no leading blanks, hence the loop above. Where no number follows, it
        // consumes nothing and the result stays 0.
        T value{};
        auto [end, error] = std::from_chars(rest.data(), rest.data() + rest.size(), value);
        rest.remove_prefix(static_cast<size_t>(end - rest.data()));
        return value;
    }

    Mesh Parse() {
        std::vector<vec2> uvs;
        std::vector<vec3> normals;
        Mesh mesh;
        mesh.subMeshes.resize(1);
        while (!rest.empty()) {
            const std::string_view line = rest.substr(0, rest.find('\n'));
            // A second reader over this line's words, so reading numbers leaves the outer position
            // alone.
            PlainObj words{line.substr(line.find(' ') + 1)};
            if (line.starts_with("v "))
                mesh.vertices.emplace_back(words.Number<float>(), words.Number<float>(), words.Number<float>());
            else if (line.starts_with("vt ")) uvs.emplace_back(words.Number<float>(), words.Number<float>());
            else if (line.starts_with("vn "))
                normals.emplace_back(words.Number<float>(), words.Number<float>(), words.Number<float>());
            else if (line.starts_with("f ")) {
                // The first face sizes both arrays, so all v lines must come before it.
                if (mesh.uv.empty()) mesh.uv.resize(mesh.vertices.size()), mesh.normals.resize(mesh.vertices.size());
                for (int corner = 0; corner < 3; ++corner) {
                    // OBJ indices count from 1: "5/7/9" gives vertex 4, uvs[6] and normals[8]. The
                    // three reads must stay in this order.
                    const uint32_t v = words.Number<uint32_t>() - 1;
                    mesh.uv[v] = uvs[words.Number<uint32_t>() - 1];
                    mesh.normals[v] = normals[words.Number<uint32_t>() - 1];
                    mesh.subMeshes[0].push_back(v);
                }
            }
            // The extra 1 is the newline; min covers a last line without one.
            rest.remove_prefix(std::min(rest.size(), line.size() + 1));
        }
        mesh.RecalculateBounds();
        return mesh;
    }
};

void BM_ObjLoadPeerFromChars(benchmark::State& state) {
    std::string problem;
    ObjWriter::Save(BigSphere(), BenchFile(), problem);
    for (auto _ : state) {
        // Reading the file is timed too, as ObjLoader::Load also starts from a path.
        std::ifstream in(BenchFile(), std::ios::binary);
        const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        const Mesh mesh = PlainObj{text}.Parse();
        benchmark::DoNotOptimize(mesh.vertices.data());
    }
    state.counters["triangles"] = static_cast<double>(BigSphere().AllTriangles().size() / 3);
    std::filesystem::remove(BenchFile());
}
BENCHMARK(BM_ObjLoadPeerFromChars)->Unit(benchmark::kMillisecond);

}  // namespace
