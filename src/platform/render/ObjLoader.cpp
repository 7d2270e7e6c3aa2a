#include "platform/render/ObjLoader.h"

#include <array>
#include <fstream>
#include <map>
#include <sstream>
#include <stdexcept>

namespace whittle {
namespace {
struct ObjReader {
    std::string fileName;
    int line = 0;
    std::vector<vec3> positions, normals;
    std::vector<vec2> uvs;
    std::map<std::array<int, 3>, uint32_t> corners;  // (v, vt, vn) -> vertex
    Mesh mesh;
    bool anyNormal = false;

    [[noreturn]] void Fail(const std::string& problem) const {
        throw std::runtime_error(fileName + ":" + std::to_string(line) + ": " + problem);
    }

    template <int N>
    glm::vec<N, float> Numbers(std::istringstream& words, const char* what) {
        glm::vec<N, float> v(0);
        for (int i = 0; i < N; ++i)
            if (!(words >> v[i])) Fail(std::string("expected ") + std::to_string(N) + " numbers after '" + what + "'");
        return v;
    }

    // An index as written (1-based, or negative from the end) to a 0-based one; -1 when absent.
    int Index(const std::string& text, size_t count, const char* what) {
        if (text.empty()) return -1;
        size_t used = 0;
        long i = 0;
        try {
            i = std::stol(text, &used);
        } catch (const std::exception&) {
            Fail(std::string("bad ") + what + " index '" + text + "'");
        }
        if (used != text.size()) Fail(std::string("bad ") + what + " index '" + text + "'");
        long resolved = i > 0 ? i - 1 : static_cast<long>(count) + i;
        if (i == 0 || resolved < 0 || resolved >= static_cast<long>(count))
            Fail(std::string(what) + " index " + text + " is out of range (there are " + std::to_string(count) + ")");
        return static_cast<int>(resolved);
    }

    uint32_t Corner(const std::string& word) {
        std::string parts[3];
        size_t part = 0;
        for (char c : word) {
            if (c == '/') {
                if (++part > 2) Fail("bad face corner '" + word + "'");
            } else {
                parts[part] += c;
            }
        }
        std::array<int, 3> key = {Index(parts[0], positions.size(), "vertex"), Index(parts[1], uvs.size(), "uv"),
                                  Index(parts[2], normals.size(), "normal")};
        if (key[0] < 0) Fail("face corner '" + word + "' has no vertex index");
        auto [it, isNew] = corners.emplace(key, static_cast<uint32_t>(mesh.vertices.size()));
        if (isNew) {
            mesh.vertices.push_back(positions[key[0]]);
            mesh.uv.push_back(key[1] >= 0 ? uvs[key[1]] : vec2(0));
            mesh.normals.push_back(key[2] >= 0 ? normals[key[2]] : vec3(0));
            anyNormal |= key[2] >= 0;
        }
        return it->second;
    }

    void Face(std::istringstream& words) {
        std::vector<uint32_t> polygon;
        std::string word;
        while (words >> word) polygon.push_back(Corner(word));
        if (polygon.size() < 3) Fail("a face needs at least 3 corners, found " + std::to_string(polygon.size()));
        auto& tris = mesh.subMeshes[0];
        for (size_t i = 1; i + 1 < polygon.size(); ++i) tris.insert(tris.end(), {polygon[0], polygon[i], polygon[i + 1]});
    }

    void Statement(const std::string& text) {
        std::istringstream words(text);
        std::string keyword;
        if (!(words >> keyword) || keyword[0] == '#') return;
        if (keyword == "v") positions.push_back(Numbers<3>(words, "v"));
        else if (keyword == "vt") uvs.push_back(Numbers<2>(words, "vt"));
        else if (keyword == "vn") normals.push_back(Numbers<3>(words, "vn"));
        else if (keyword == "f") Face(words);
    }
};
}  // namespace

Mesh ObjLoader::Parse(std::istream& in, const std::string& fileName) {
    ObjReader r;
    r.fileName = fileName;
    r.mesh.subMeshes.resize(1);
    std::string text;
    while (std::getline(in, text)) {
        ++r.line;
        r.Statement(text);
    }
    if (r.mesh.subMeshes[0].empty()) {
        r.line = 0;
        throw std::runtime_error(fileName + ": the file has no faces");
    }
    if (!r.anyNormal) r.mesh.RecalculateNormals();
    r.mesh.RecalculateBounds();
    r.mesh.name = std::filesystem::path(fileName).stem().string();
    return std::move(r.mesh);
}

Mesh ObjLoader::Load(const std::filesystem::path& file) {
    std::ifstream in(file);
    if (!in) throw std::runtime_error(file.string() + ": cannot open the file");
    return Parse(in, file.string());
}

}  // namespace whittle
