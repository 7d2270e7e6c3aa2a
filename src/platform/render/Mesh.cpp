#include "platform/render/Mesh.h"

#include <cmath>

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
    // Summed in double: the cross products of a mesh 1e19 wide are past the largest float. The
    // sums are kept between calls: a turned piece takes new normals every held frame, and a fresh
    // buffer that large would come from the system page by page each time.
    thread_local std::vector<glm::dvec3> sum;
    sum.assign(vertices.size(), glm::dvec3(0));
    for (const auto& sub : subMeshes)
        for (size_t t = 0; t + 2 < sub.size(); t += 3) {
            uint32_t a = sub[t], b = sub[t + 1], c = sub[t + 2];
            if (a >= vertices.size() || b >= vertices.size() || c >= vertices.size()) continue;
            const glm::dvec3 origin(vertices[a]);
            glm::dvec3 n = glm::cross(glm::dvec3(vertices[b]) - origin, glm::dvec3(vertices[c]) - origin);
            sum[a] += n;
            sum[b] += n;
            sum[c] += n;
        }
    normals.resize(vertices.size());
    for (size_t i = 0; i < sum.size(); ++i) {
        const double len = glm::length(sum[i]);
        normals[i] = len > 1e-12 && std::isfinite(len) ? vec3(sum[i] / len) : vec3(0, 1, 0);
    }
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
