// slice_mesh --mesh IN.obj --point X,Y,Z --normal X,Y,Z --out-first A.obj --out-second B.obj
// Cuts an OBJ mesh by a plane the way a Sliceable does and writes both capped pieces.
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <map>
#include <sstream>
#include <stdexcept>
#include <string>

#include "platform/render/ObjLoader.h"
#include "platform/slice/MeshSlicer.h"
#include "platform/render/ObjWriter.h"

namespace {
using whittle::vec3;

constexpr const char* kUsage =
    "usage slice_mesh --mesh IN.obj --point X,Y,Z --normal X,Y,Z --out-first A.obj --out-second B.obj";

struct BadInput : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Flags as "--flag VALUE" or "--flag=VALUE"; a value may start with a minus sign.
std::map<std::string, std::string> ReadFlags(int argc, char** argv) {
    static const char* known[] = {"--mesh", "--point", "--normal", "--out-first", "--out-second"};
    std::map<std::string, std::string> flags;
    if (argc <= 1) throw BadInput(kUsage);
    for (int i = 1; i < argc; ++i) {
        std::string word = argv[i], value;
        const size_t equals = word.find('=');
        if (equals != std::string::npos) {
            value = word.substr(equals + 1);
            word = word.substr(0, equals);
        } else if (i + 1 < argc) {
            value = argv[++i];
        } else {
            throw BadInput("'" + word + "' needs a value");
        }
        bool isKnown = false;
        for (const char* k : known) isKnown |= word == k;
        if (!isKnown) throw BadInput("unknown argument '" + word + "'");
        if (flags.count(word)) throw BadInput("'" + word + "' is given twice");
        flags[word] = value;
    }
    for (const char* k : known)
        if (!flags.count(k)) throw BadInput(std::string("missing ") + k);
    return flags;
}

vec3 ReadVector(const std::string& flag, const std::string& text) {
    vec3 v;
    std::istringstream in(text);
    char comma1 = 0, comma2 = 0;
    std::string rest;
    if (!(in >> v.x >> comma1 >> v.y >> comma2 >> v.z) || comma1 != ',' || comma2 != ',' || (in >> rest))
        throw BadInput(flag + " expects three numbers X,Y,Z, found '" + text + "'");
    if (!std::isfinite(v.x) || !std::isfinite(v.y) || !std::isfinite(v.z))
        throw BadInput(flag + " expects finite numbers, found '" + text + "'");
    return v;
}

int Run(int argc, char** argv) {
    const auto flags = ReadFlags(argc, argv);
    const vec3 point = ReadVector("--point", flags.at("--point"));
    const vec3 normal = ReadVector("--normal", flags.at("--normal"));
    if (normal == vec3(0)) throw BadInput("--normal must not be zero");
    whittle::Mesh mesh;
    try {
        mesh = whittle::ObjLoader::Load(flags.at("--mesh"));
    } catch (const std::exception& e) {
        throw BadInput(e.what());
    }
    whittle::MeshSlicer::Cap cap;
    cap.subMesh = static_cast<int>(mesh.subMeshes.size());
    auto pieces = whittle::MeshSlicer::Slice(mesh, point, normal, cap);
    if (!pieces) {
        std::cout << "missed\n";
        return 0;
    }
    std::string problem;
    if (!whittle::ObjWriter::Save(pieces->first, flags.at("--out-first"), problem) ||
        !whittle::ObjWriter::Save(pieces->second, flags.at("--out-second"), problem))
        throw BadInput(problem);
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
