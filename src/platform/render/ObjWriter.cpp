/*
 * Builds the OBJ text of a mesh in one string and hands it to the stream in a single write. Save
 * first asks FirstNotFinite whether every number can be written, then opens the file and calls
 * Write; Write makes no such check itself. Vertices, uvs and normals are written for the whole
 * mesh, and each sub-mesh becomes a group of faces that shares this numbering.
 */
#include "platform/render/ObjWriter.h"

#include "platform/core/NumberText.h"

#include <charconv>
#include <cmath>
#include <fstream>
#include <optional>

namespace whittle {
namespace {
// The text of one mesh, built in memory and written at once.
struct ObjText {
    std::string text;

    void Add(std::string_view s) { text.append(s); }
    void Add(char c) { text.push_back(c); }
    // Nine significant digits, as "%.9g" writes them: enough to read the same float back.
    void Add(float v) {
        char digits[32];
        text.append(digits, NumberText::WriteNine(digits, digits + sizeof digits, v));
    }
    // A 64-bit number has at most 20 digits, so 24 characters are enough and the error needs no
    // test.
    void Add(size_t n) {
        char digits[24];
        const auto [end, error] = std::to_chars(digits, digits + sizeof digits, n);
        text.append(digits, end);
    }
    template <int N>
    void Line(std::string_view keyword, const glm::vec<N, float>& v) {
        Add(keyword);
        for (int i = 0; i < N; ++i) {
            Add(' ');
            Add(v[i]);
        }
        Add('\n');
    }
    // Position, uv and normal of a vertex share one number, counted from 1. Index 4 gives "5/5/5"
    // with both extras, "5/5" with uvs only, "5//5" with normals only and "5" with neither.
    void Corner(uint32_t index, bool uvs, bool normals) {
        // Widened before adding, so the largest 32-bit index does not wrap to 0.
        const size_t k = static_cast<size_t>(index) + 1;
        Add(k);
        if (!uvs && !normals) return;
        Add('/');
        if (uvs) Add(k);
        if (normals) {
            Add('/');
            Add(k);
        }
    }
};

bool Finite(const vec3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }
bool Finite(const vec2& v) { return std::isfinite(v.x) && std::isfinite(v.y); }

template <class V>
std::optional<size_t> FirstBad(const std::vector<V>& values) {
    for (size_t i = 0; i < values.size(); ++i)
        if (!Finite(values[i])) return i;
    return std::nullopt;
}
}  // namespace

// Places are counted from 1, as in the OBJ file.
std::optional<std::string> ObjWriter::FirstNotFinite(const Mesh& mesh) {
    if (auto i = FirstBad(mesh.vertices)) return "vertex " + std::to_string(*i + 1);
    if (auto i = FirstBad(mesh.uv)) return "uv " + std::to_string(*i + 1);
    if (auto i = FirstBad(mesh.normals)) return "normal " + std::to_string(*i + 1);
    return std::nullopt;
}

void ObjWriter::Write(const Mesh& mesh, std::ostream& out) {
    ObjText obj;
    size_t corners = 0;
    for (const auto& tris : mesh.subMeshes) corners += tris.size();
    // A rough estimate that saves regrowing the string; a longer text still fits, as append grows
    // it.
    obj.text.reserve(mesh.vertices.size() * 100 + corners * 12 + 64);
    obj.Add("# ");
    obj.Add(mesh.vertices.size());
    obj.Add(" vertices\n");
    if (!mesh.name.empty()) {
        obj.Add("o ");
        obj.Add(mesh.name);
        obj.Add('\n');
    }
    for (const vec3& v : mesh.vertices) obj.Line<3>("v", v);
    // Faces use one number for all three lists, so uvs or normals are written only when there is
    // exactly one per vertex.
    const bool uvs = mesh.uv.size() == mesh.vertices.size(), normals = mesh.normals.size() == mesh.vertices.size();
    if (uvs)
        for (const vec2& t : mesh.uv) obj.Line<2>("vt", t);
    if (normals)
        for (const vec3& n : mesh.normals) obj.Line<3>("vn", n);
    for (size_t s = 0; s < mesh.subMeshes.size(); ++s) {
        obj.Add("g sub");
        obj.Add(s);
        obj.Add('\n');
        const auto& tris = mesh.subMeshes[s];
        for (size_t t = 0; t + 2 < tris.size(); t += 3) {
            obj.Add('f');
            for (size_t c = 0; c < 3; ++c) {
                obj.Add(' ');
                obj.Corner(tris[t + c], uvs, normals);
            }
            obj.Add('\n');
        }
    }
    out.write(obj.text.data(), static_cast<std::streamsize>(obj.text.size()));
}

bool ObjWriter::Save(const Mesh& mesh, const std::filesystem::path& file, std::string& problem) {
    // A file with nan or inf in it would be refused by every reader, ours too.
    if (auto place = FirstNotFinite(mesh)) {
        problem = "the mesh has a number too large to compute (" + *place + "); " + file.string() + " is not written";
        return false;
    }
    std::ofstream out(file, std::ios::binary);
    if (out) Write(mesh, out);
    // Closing flushes the last bytes, so a failure at that point, such as a full disk, is caught
    // by the test below.
    out.close();
    if (out) return true;
    problem = "cannot write " + file.string();
    return false;
}

}  // namespace whittle
