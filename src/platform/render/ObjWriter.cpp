#include "platform/render/ObjWriter.h"

#include <cstdio>
#include <fstream>

namespace whittle {
namespace {
std::string Number(float v) {
    char text[32];
    std::snprintf(text, sizeof text, "%.9g", v);
    return text;
}
}  // namespace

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
    std::ofstream out(file);
    if (out) Write(mesh, out);
    out.close();
    if (out) return true;
    problem = "cannot write " + file.string();
    return false;
}

}  // namespace whittle
