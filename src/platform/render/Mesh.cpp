#include "platform/render/Mesh.h"

namespace whittle {

std::vector<uint32_t> Mesh::AllTriangles() const {
    std::vector<uint32_t> all;
    for (const auto& sub : subMeshes) all.insert(all.end(), sub.begin(), sub.end());
    return all;
}

void Mesh::SetTriangles(std::vector<uint32_t> triangles, int subMesh) {
    if (subMesh < 0) subMesh = 0;
    if (subMeshes.size() <= static_cast<size_t>(subMesh)) subMeshes.resize(subMesh + 1);
    subMeshes[subMesh] = std::move(triangles);
    RecalculateBounds();
    MarkChanged();
}

// Each face adds its unnormalised normal, so larger faces weigh more.
void Mesh::RecalculateNormals() {
    std::vector<vec3> sum(vertices.size(), vec3(0));
    for (const auto& sub : subMeshes)
        for (size_t t = 0; t + 2 < sub.size(); t += 3) {
            uint32_t a = sub[t], b = sub[t + 1], c = sub[t + 2];
            if (a >= vertices.size() || b >= vertices.size() || c >= vertices.size()) continue;
            vec3 n = glm::cross(vertices[b] - vertices[a], vertices[c] - vertices[a]);
            sum[a] += n;
            sum[b] += n;
            sum[c] += n;
        }
    for (vec3& n : sum) {
        float len = glm::length(n);
        n = len > 1e-12f ? n / len : vec3(0, 1, 0);
    }
    normals = std::move(sum);
    MarkChanged();
}

void Mesh::RecalculateBounds() {
    if (vertices.empty()) {
        bounds_ = Bounds{};
        return;
    }
    vec3 mn = vertices[0], mx = vertices[0];
    for (const vec3& v : vertices) {
        mn = glm::min(mn, v);
        mx = glm::max(mx, v);
    }
    bounds_ = Bounds::FromMinMax(mn, mx);
}

int Mesh::BlendShapeIndex(const std::string& shapeName) const {
    for (size_t i = 0; i < blendShapes.size(); ++i)
        if (blendShapes[i].name == shapeName) return static_cast<int>(i);
    return -1;
}

}  // namespace whittle
