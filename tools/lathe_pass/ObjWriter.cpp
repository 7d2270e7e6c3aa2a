/*
 * Writes vertex data first, then faces that refer to it by number, and throws if the file cannot
 * be opened or a write fails.
 */
#include "ObjWriter.h"

#include <cstdio>
#include <fstream>
#include <stdexcept>

namespace whittle {
namespace {

// Nine significant digits are enough to bring any finite 32-bit float back to the same value.
std::string Exact(float v) {
    char text[32];
    std::snprintf(text, sizeof text, "%.9g", static_cast<double>(v));
    return text;
}

}  // namespace

void ObjWriter::Write(const Mesh& mesh, const std::filesystem::path& file) {
    std::ofstream out(file);
    if (!out) throw std::runtime_error(file.string() + ": cannot write the mesh");
    // An attribute is written only with one entry per vertex, as a face corner uses one number for
    // all of them.
    const bool uv = mesh.uv.size() == mesh.vertices.size();
    const bool normals = mesh.normals.size() == mesh.vertices.size();
    for (const vec3& v : mesh.vertices) out << "v " << Exact(v.x) << ' ' << Exact(v.y) << ' ' << Exact(v.z) << '\n';
    if (uv)
        for (const vec2& t : mesh.uv) out << "vt " << Exact(t.x) << ' ' << Exact(t.y) << '\n';
    if (normals)
        for (const vec3& n : mesh.normals) out << "vn " << Exact(n.x) << ' ' << Exact(n.y) << ' ' << Exact(n.z) << '\n';
    for (const auto& triangles : mesh.subMeshes) {
        for (size_t i = 0; i + 2 < triangles.size(); i += 3) {
            out << 'f';
            for (uint32_t index : {triangles[i], triangles[i + 1], triangles[i + 2]}) {
                // OBJ counts from 1. Index 0 becomes 1/1/1 with both attributes, 1/1 with uv, 1//1
                // with normals, or 1 with neither.
                const uint32_t k = index + 1;
                out << ' ' << k;
                if (uv || normals) out << '/' << (uv ? std::to_string(k) : "");
                if (normals) out << '/' << k;
            }
            out << '\n';
        }
    }
    // Pushes buffered text out so that a late write error shows in the check below.
    out.flush();
    if (!out) throw std::runtime_error(file.string() + ": cannot write the mesh");
}

}  // namespace whittle
