#pragma once
#include <string>

#include "platform/core/Object.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/SkinnedMeshRenderer.h"
#include "platform/scene/SceneCheck.h"

namespace whittle {

// A piece that play slices, paints or deforms: one such operation on it must fit in a frame. A
// slice of 65,536 vertices takes about 4 ms on the desktop and three times that on a phone
// (bench/SliceBench.cpp, BM_SliceablePiece; the lathe's pass and a stamp cost less per vertex).
class MeshBudget {
public:
    static constexpr size_t kMaxEditedVertices = 65536;

    // Refuses a piece whose mesh (its MeshFilter's, else its SkinnedMeshRenderer's) is larger.
    static void Check(const Object& piece, const SceneCheck& s, const std::string& use) {
        size_t vertices = VerticesOf(piece);
        if (vertices > kMaxEditedVertices)
            s.Fail("", "a piece that is " + use + " may have at most " + std::to_string(kMaxEditedVertices) +
                           " vertices, found " + std::to_string(vertices));
    }

private:
    static size_t VerticesOf(const Object& piece) {
        if (const MeshFilter* f = piece.Get<MeshFilter>(); f && f->sharedMesh) return f->sharedMesh->vertices.size();
        if (const SkinnedMeshRenderer* r = piece.Get<SkinnedMeshRenderer>(); r && r->sharedMesh)
            return r->sharedMesh->vertices.size();
        return 0;
    }
};

}  // namespace whittle
