// slice_mesh --mesh IN.obj --point X,Y,Z --normal X,Y,Z --out-first A.obj --out-second B.obj
// Cuts an OBJ mesh by a plane the way a Sliceable does and writes both capped pieces.
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/core/CommandLineParser.h"
#include "platform/render/ObjLoader.h"
#include "platform/slice/MeshSlicer.h"
#include "platform/render/ObjWriter.h"

namespace {
using whittle::CommandLineParser;
using whittle::vec3;

constexpr const char* kUsage =
    "usage slice_mesh --mesh IN.obj --point X,Y,Z --normal X,Y,Z --out-first A.obj --out-second B.obj";

using BadInput = std::invalid_argument;

int Run(int argc, char** argv) {
    static const std::vector<std::string> known = {"--mesh", "--point", "--normal", "--out-first", "--out-second"};
    if (argc <= 1) throw BadInput(kUsage);
    const auto flags = CommandLineParser(known).ReadEachOnce(std::vector<std::string>(argv + 1, argv + argc));
    CommandLineParser::Require(flags, known);
    const vec3 point = CommandLineParser::Vector("--point", flags.at("--point"));
    const vec3 normal = CommandLineParser::Vector("--normal", flags.at("--normal"));
    // A zero normal gives the plane no direction, and it is refused before the mesh is loaded.
    if (normal == vec3(0)) throw BadInput("--normal must not be zero");
    whittle::Mesh mesh;
    // main catches std::invalid_argument alone, so a loader error of another type is rethrown as
    // one to reach exit code 2.
    try {
        mesh = whittle::ObjLoader::Load(flags.at("--mesh"));
    } catch (const std::exception& e) {
        throw BadInput(e.what());
    }
    whittle::MeshSlicer::Cap cap;
    // One past the last existing index, so the cut faces get a sub-mesh of their own: a mesh with
    // sub-meshes 0 and 1 gets its cap in 2.
    cap.subMesh = static_cast<int>(mesh.subMeshes.size());
    auto pieces = whittle::MeshSlicer::Slice(mesh, point, normal, cap);
    // A plane that misses is a normal result: the exit code is 0 and neither output file is
    // written.
    if (!pieces) {
        std::cout << "missed\n";
        return 0;
    }
    std::string problem;
    // The second piece is saved only after the first succeeded; if the second fails, the first
    // file stays on disk.
    if (!whittle::ObjWriter::Save(pieces->first, flags.at("--out-first"), problem) ||
        !whittle::ObjWriter::Save(pieces->second, flags.at("--out-second"), problem))
        throw BadInput(problem);
    // AllTriangles holds three indices per triangle, so 36 entries print as 12.
    std::cout << "triangles=" << pieces->first.AllTriangles().size() / 3 << ' '
              << pieces->second.AllTriangles().size() / 3 << '\n';
    return 0;
}
}  // namespace

int main(int argc, char** argv) {
    try {
        return Run(argc, argv);
    } catch (const BadInput& e) {
        std::cerr << "slice_mesh: " << e.what() << '\n';
        return 2;
    }
}
