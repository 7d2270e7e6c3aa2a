/*
 * Cuts the triangles of a mesh's first sub-meshes into short runs, puts a box round each run and
 * then round groups of runs, so that a caller can cull in steps. Refresh is the way in and returns
 * early while the remembered mesh state still matches. Otherwise Build counts the runs, has
 * BoxRuns fill boxes_ over the job system, gathers the usable runs into chunks_ in order and ends
 * with BuildGroups.
 */
#include "platform/paint/TriangleChunks.h"

#include <algorithm>
#include <limits>

#include "platform/jobs/JobSystem.h"
#include "platform/render/Mesh.h"

namespace whittle {

void TriangleChunks::Refresh(const Mesh& mesh, size_t subMeshes) {
    // Clamped before the comparison: asking twice for 5 of a mesh's 3 sub-meshes stores 3, then
    // finds 3 again and does not rebuild.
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

namespace {
constexpr float kFarCorner = std::numeric_limits<float>::max();
// Units of the job system's cost rule for one triangle's corners.
constexpr int64_t kBoxUnitsPerTriangle = 4;

size_t WholeTriangleIndices(const std::vector<uint32_t>& sub) { return sub.size() - sub.size() % 3; }

// The box of every run, each run on whichever thread takes it; `firstRun[m]` is sub-mesh m's first.
struct BoxRuns {
    const Mesh* mesh;
    const size_t* firstRun;
    size_t subMeshes;
    TriangleChunks::RunBox* boxes;

    void Execute(int run) const {
        // Takes the last sub-mesh whose first run is not beyond this one. With firstRun {0, 2, 2,
        // 5}, run 2 gives m = 2, passing over the empty sub-mesh 1.
        const size_t m = std::upper_bound(firstRun, firstRun + subMeshes + 1, static_cast<size_t>(run)) - firstRun - 1;
        const auto& sub = mesh->subMeshes[m];
        const size_t count = mesh->vertices.size();
        const size_t begin = (run - firstRun[m]) * 3 * TriangleChunks::kTriangles;
        const size_t end = std::min(WholeTriangleIndices(sub), begin + 3 * TriangleChunks::kTriangles);
        vec3 lo(kFarCorner), hi(-kFarCorner);
        bool any = false;
        for (size_t t = begin; t < end; t += 3) {
            const uint32_t a = sub[t], b = sub[t + 1], c = sub[t + 2];
            // One bad corner drops the triangle from the box, but the chunk's index range still
            // covers it, so whoever walks a chunk has to test the indices again.
            if (a >= count || b >= count || c >= count) continue;
            const vec3 &pa = mesh->vertices[a], &pb = mesh->vertices[b], &pc = mesh->vertices[c];
            lo = glm::min(lo, glm::min(pa, glm::min(pb, pc)));
            hi = glm::max(hi, glm::max(pa, glm::max(pb, pc)));
            any = true;
        }
        boxes[run] = {lo, hi, any};
    }
};
}  // namespace

void TriangleChunks::Build(const Mesh& mesh, size_t subMeshes) {
    chunks_.clear();
    firstRun_.assign(1, 0);
    size_t triangles = 0;
    for (uint32_t m = 0; m < subMeshes; ++m) {
        const size_t indices = WholeTriangleIndices(mesh.subMeshes[m]);
        // Rounds up so that a short last run counts: 200 triangles are 600 indices, (600 + 191) /
        // 192 = 4 runs, the last with 8 triangles.
        firstRun_.push_back(firstRun_.back() + (indices + 3 * kTriangles - 1) / (3 * kTriangles));
        triangles += indices / 3;
    }
    // Sized before the jobs start, so the storage stays put while each run writes its own slot
    // without a lock.
    boxes_.resize(firstRun_.back());
    JobSystem::ParallelParts(static_cast<int>(boxes_.size()), static_cast<int64_t>(triangles) * kBoxUnitsPerTriangle,
                             BoxRuns{&mesh, firstRun_.data(), subMeshes, boxes_.data()});
    vec3 allLo(kFarCorner), allHi(-kFarCorner);
    for (uint32_t m = 0; m < subMeshes; ++m) {
        const size_t indices = WholeTriangleIndices(mesh.subMeshes[m]);
        for (size_t run = firstRun_[m], begin = 0; begin < indices; ++run, begin += 3 * kTriangles) {
            const RunBox& box = boxes_[run];
            // Such a run still has its inverted starting corners, which make no box.
            if (!box.any) continue;
            const size_t end = std::min(indices, begin + 3 * kTriangles);
            chunks_.push_back(
                {m, static_cast<uint32_t>(begin), static_cast<uint32_t>(end), Bounds::FromMinMax(box.lo, box.hi)});
            allLo = glm::min(allLo, box.lo);
            allHi = glm::max(allHi, box.hi);
        }
    }
    bounds_ = chunks_.empty() ? Bounds{} : Bounds::FromMinMax(allLo, allHi);
    BuildGroups();
}

void TriangleChunks::BuildGroups() {
    groups_.clear();
    // Groups count positions in chunks_, not run numbers, and may span sub-meshes: 40 chunks give
    // [0, 16), [16, 32) and [32, 40).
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
