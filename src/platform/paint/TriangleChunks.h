#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/core/Math.h"
#include "platform/render/Bounds.h"

namespace whittle {

class Mesh;

// The triangles of a mesh's painted sub-meshes in runs of consecutive triangles, each run with
// the box round its corners in the mesh's space, so that a stamp rasterises only the runs that
// reach its box. Kept per mesh state: rebuilt when the mesh, its version or its storage changes.
class TriangleChunks {
public:
    static constexpr uint32_t kTriangles = 64;  // triangles in a run
    static constexpr uint32_t kGroupRuns = 16;  // runs in a group

    struct Chunk {
        uint32_t subMesh;
        uint32_t begin, end;  // index positions in the sub-mesh, three per triangle
        Bounds bounds;
    };

    // Consecutive runs [begin, end) with the box round them all.
    struct Group {
        uint32_t begin, end;
        Bounds bounds;
    };

    // A run's box as its corners give it; `any`: it holds a triangle of the mesh's vertices.
    struct RunBox {
        vec3 lo, hi;
        bool any;
    };

    // Brings the runs up to date with the mesh as it is now; `subMeshes` take paint.
    void Refresh(const Mesh& mesh, size_t subMeshes);
    // Runs holding at least one triangle whose corners are all vertices of the mesh.
    const std::vector<Chunk>& chunks() const { return chunks_; }
    const std::vector<Group>& groups() const { return groups_; }
    // The box round every run; meaningless while there are none.
    const Bounds& bounds() const { return bounds_; }

private:
    bool UpToDate(const Mesh& mesh, size_t subMeshes) const;
    void Build(const Mesh& mesh, size_t subMeshes);
    void BuildGroups();

    std::vector<Chunk> chunks_;
    std::vector<Group> groups_;
    std::vector<size_t> firstRun_;  // scratch, per painted sub-mesh and one past: its first run
    std::vector<RunBox> boxes_;     // scratch: every run's box, found over the job system's threads
    Bounds bounds_;
    const Mesh* mesh_ = nullptr;
    const vec3* vertices_ = nullptr;
    size_t vertexCount_ = 0;
    size_t subMeshes_ = 0;
    uint64_t version_ = 0;
};

}  // namespace whittle
