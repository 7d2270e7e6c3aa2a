#include "platform/render/Mesh.h"

#include <algorithm>
#include <cmath>

#include "platform/jobs/JobSystem.h"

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

namespace {
// A block of vertices is summed by one thread, which walks every triangle and adds the face
// normals of those that touch its block; a triangle across two blocks is worked out by both,
// alike. Each vertex thus takes its faces in the order of the triangles on any thread count.
constexpr size_t kTrianglesPerNormalBlock = 16384;
constexpr int kMostNormalBlocks = 4;
// Units of the job system's cost rule for one triangle's normal and its three sums.
constexpr int64_t kNormalUnitsPerTriangle = 8;

struct VertexNormalBlocks {
    const std::vector<vec3>* vertices;
    const std::vector<std::vector<uint32_t>>* subMeshes;
    glm::dvec3* sum;
    vec3* normals;
    size_t blockSize;

    void Execute(int block) const {
        const size_t count = vertices->size();
        const size_t first = static_cast<size_t>(block) * blockSize;
        if (first >= count) return;
        const size_t last = std::min(count, first + blockSize);
        std::fill(sum + first, sum + last, glm::dvec3(0));
        const auto inBlock = [&](uint32_t v) { return v >= first && v < last; };
        for (const auto& sub : *subMeshes)
            for (size_t t = 0; t + 2 < sub.size(); t += 3) {
                const uint32_t a = sub[t], b = sub[t + 1], c = sub[t + 2];
                if (!(inBlock(a) || inBlock(b) || inBlock(c))) continue;
                if (a >= count || b >= count || c >= count) continue;
                const glm::dvec3 origin((*vertices)[a]);
                const glm::dvec3 n =
                    glm::cross(glm::dvec3((*vertices)[b]) - origin, glm::dvec3((*vertices)[c]) - origin);
                if (inBlock(a)) sum[a] += n;
                if (inBlock(b)) sum[b] += n;
                if (inBlock(c)) sum[c] += n;
            }
        for (size_t i = first; i < last; ++i) {
            const double len = glm::length(sum[i]);
            normals[i] = len > 1e-12 && std::isfinite(len) ? vec3(sum[i] / len) : vec3(0, 1, 0);
        }
    }
};
}  // namespace

// Each face adds its unnormalised normal, so larger faces weigh more.
void Mesh::RecalculateNormals() {
    // Summed in double: the cross products of a mesh 1e19 wide are past the largest float. The
    // sums are kept between calls: a turned piece takes new normals every held frame, and a fresh
    // buffer that large would come from the system page by page each time.
    thread_local std::vector<glm::dvec3> sum;
    sum.resize(vertices.size());
    normals.resize(vertices.size());
    size_t triangles = 0;
    for (const auto& sub : subMeshes) triangles += sub.size() / 3;
    const int wanted = static_cast<int>(std::min<size_t>(triangles / kTrianglesPerNormalBlock, kMostNormalBlocks));
    // No more blocks than threads free to take them: each block walks every triangle.
    const int blocks = wanted < 2 ? 1 : std::min(wanted, JobSystem::FreeThreadCount());
    const size_t blockSize = (vertices.size() + blocks - 1) / blocks;
    const VertexNormalBlocks job{&vertices, &subMeshes, sum.data(), normals.data(), std::max<size_t>(blockSize, 1)};
    JobSystem::ParallelParts(blocks, static_cast<int64_t>(triangles) * kNormalUnitsPerTriangle, job);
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
