#include "platform/paint/TriangleChunks.h"

#include <algorithm>
#include <limits>

#include "platform/render/Mesh.h"

namespace whittle {

void TriangleChunks::Refresh(const Mesh& mesh, size_t subMeshes) {
    subMeshes = std::min(subMeshes, mesh.subMeshes.size());
    if (UpToDate(mesh, subMeshes)) return;
    Build(mesh, subMeshes);
    mesh_ = &mesh;
    vertices_ = mesh.vertices.data();
    vertexCount_ = mesh.vertices.size();
    subMeshes_ = subMeshes;
    version_ = mesh.version();
}

bool TriangleChunks::UpToDate(const Mesh& mesh, size_t subMeshes) const {
    return mesh_ == &mesh && version_ == mesh.version() && vertices_ == mesh.vertices.data() &&
           vertexCount_ == mesh.vertices.size() && subMeshes_ == subMeshes;
}

void TriangleChunks::Build(const Mesh& mesh, size_t subMeshes) {
    chunks_.clear();
    const size_t count = mesh.vertices.size();
    constexpr float kFar = std::numeric_limits<float>::max();
    vec3 allLo(kFar), allHi(-kFar);
    for (uint32_t m = 0; m < subMeshes; ++m) {
        const auto& sub = mesh.subMeshes[m];
        const size_t indices = sub.size() - sub.size() % 3;
        for (size_t begin = 0; begin < indices; begin += 3 * kTriangles) {
            const size_t end = std::min(indices, begin + 3 * kTriangles);
            vec3 lo(kFar), hi(-kFar);
            bool any = false;
            for (size_t t = begin; t < end; t += 3) {
                const uint32_t a = sub[t], b = sub[t + 1], c = sub[t + 2];
                if (a >= count || b >= count || c >= count) continue;
                const vec3 &pa = mesh.vertices[a], &pb = mesh.vertices[b], &pc = mesh.vertices[c];
                lo = glm::min(lo, glm::min(pa, glm::min(pb, pc)));
                hi = glm::max(hi, glm::max(pa, glm::max(pb, pc)));
                any = true;
            }
            if (!any) continue;
            chunks_.push_back(
                {m, static_cast<uint32_t>(begin), static_cast<uint32_t>(end), Bounds::FromMinMax(lo, hi)});
            allLo = glm::min(allLo, lo);
            allHi = glm::max(allHi, hi);
        }
    }
    bounds_ = chunks_.empty() ? Bounds{} : Bounds::FromMinMax(allLo, allHi);
    BuildGroups();
}

void TriangleChunks::BuildGroups() {
    groups_.clear();
    for (uint32_t begin = 0; begin < chunks_.size(); begin += kGroupRuns) {
        const uint32_t end = std::min<uint32_t>(static_cast<uint32_t>(chunks_.size()), begin + kGroupRuns);
        vec3 lo = chunks_[begin].bounds.min(), hi = chunks_[begin].bounds.max();
        for (uint32_t k = begin + 1; k < end; ++k) {
            lo = glm::min(lo, chunks_[k].bounds.min());
            hi = glm::max(hi, chunks_[k].bounds.max());
        }
        groups_.push_back({begin, end, Bounds::FromMinMax(lo, hi)});
    }
}

}  // namespace whittle
