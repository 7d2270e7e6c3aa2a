#include "platform/render/ObjWriter.h"

#include <cmath>
#include <cstdio>
#include <fstream>
#include <optional>

namespace whittle {
namespace {
std::string Number(float v) {
    char text[32];
    std::snprintf(text, sizeof text, "%.9g", v);
    return text;
}
bool Finite(const vec3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }
bool Finite(const vec2& v) { return std::isfinite(v.x) && std::isfinite(v.y); }

template <class V>
std::optional<size_t> FirstBad(const std::vector<V>& values) {
    for (size_t i = 0; i < values.size(); ++i)
        if (!Finite(values[i])) return i;
    return std::nullopt;
}
}  // namespace

std::optional<std::string> ObjWriter::FirstNotFinite(const Mesh& mesh) {
    if (auto i = FirstBad(mesh.vertices)) return "vertex " + std::to_string(*i + 1);
    if (auto i = FirstBad(mesh.uv)) return "uv " + std::to_string(*i + 1);
    if (auto i = FirstBad(mesh.normals)) return "normal " + std::to_string(*i + 1);
    return std::nullopt;
}

void ObjWriter::Write(const Mesh& mesh, std::ostream& out) {
    out << "# " << mesh.vertices.size() << " vertices\n";
    if (!mesh.name.empty()) out << "o " << mesh.name << "\n";
    for (const vec3& v : mesh.vertices) out << "v " << Number(v.x) << ' ' << Number(v.y) << ' ' << Number(v.z) << '\n';
    const bool uvs = mesh.uv.size() == mesh.vertices.size(), normals = mesh.normals.size() == mesh.vertices.size();
    if (uvs)
        for (const vec2& t : mesh.uv) out << "vt " << Number(t.x) << ' ' << Number(t.y) << '\n';
    if (normals)
        for (const vec3& n : mesh.normals) out << "vn " << Number(n.x) << ' ' << Number(n.y) << ' ' << Number(n.z) << '\n';
    auto corner = [&](uint32_t i) {
        const std::string k = std::to_string(i + 1);
        if (!uvs && !normals) return k;
        return k + "/" + (uvs ? k : "") + (normals ? "/" + k : "");
    };
    for (size_t s = 0; s < mesh.subMeshes.size(); ++s) {
        out << "g sub" << s << '\n';
        const auto& tris = mesh.subMeshes[s];
        for (size_t t = 0; t + 2 < tris.size(); t += 3)
            out << "f " << corner(tris[t]) << ' ' << corner(tris[t + 1]) << ' ' << corner(tris[t + 2]) << '\n';
    }
}

bool ObjWriter::Save(const Mesh& mesh, const std::filesystem::path& file, std::string& problem) {
    // A file with nan or inf in it would be refused by every reader, ours too.
    if (auto place = FirstNotFinite(mesh)) {
        problem = "the mesh has a number too large to compute (" + *place + "); " + file.string() + " is not written";
        return false;
    }
    std::ofstream out(file);
    if (out) Write(mesh, out);
    out.close();
    if (out) return true;
    problem = "cannot write " + file.string();
    return false;
}

}  // namespace whittle
