/*
 * Appends the vertices of each part, moved by its matrix, to one mesh and shifts its triangle
 * indices to match. Parts without a mesh are skipped, and missing normals, uvs or colours get
 * defaults so the vertex lists stay equally long.
 */
#include "platform/render/MeshMerger.h"

namespace whittle {
namespace {
// A negative determinant means an odd number of mirrored axes: scale (-1, 1, 1) gives -1, while
// (-1, -1, 1) gives 1 and needs no flip.
bool Mirrors(const mat4& m) { return glm::determinant(glm::mat3(m)) < 0; }
}  // namespace

Mesh MeshMerger::Combine(const std::vector<Part>& parts) {
    Mesh out;
    out.name = "Combined";
    out.subMeshes.resize(1);
    bool anyColors = false;
    for (const Part& p : parts) anyColors |= p.mesh && !p.mesh->colors.empty();
    for (const Part& p : parts) {
        if (!p.mesh) continue;
        const Mesh& m = *p.mesh;
        // Each part counts its vertices from 0, so after an 8-vertex part index 2 becomes 10.
        const uint32_t base = out.vertices.size();
        // The inverse transpose keeps normals perpendicular to their faces under uneven scale.
        const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(p.transform)));
        for (size_t i = 0; i < m.vertices.size(); ++i) {
            out.vertices.push_back(vec3(p.transform * vec4(m.vertices[i], 1)));
            vec3 n = i < m.normals.size() ? normalMatrix * m.normals[i] : vec3(0, 1, 0);
            out.normals.push_back(glm::length(n) > 0 ? glm::normalize(n) : n);
            out.uv.push_back(i < m.uv.size() ? m.uv[i] : vec2(0));
            if (anyColors) out.colors.push_back(i < m.colors.size() ? m.colors[i] : Color(1));
        }
        // A mirroring matrix turns the faces inside out unless the winding flips with it.
        const bool flip = Mirrors(p.transform);
        for (const auto& sub : m.subMeshes)
            for (size_t t = 0; t + 2 < sub.size(); t += 3) {
                uint32_t a = base + sub[t], b = base + sub[t + 1], c = base + sub[t + 2];
                if (flip) std::swap(b, c);
                out.subMeshes[0].insert(out.subMeshes[0].end(), {a, b, c});
            }
    }
    out.RecalculateBounds();
    return out;
}

}  // namespace whittle
