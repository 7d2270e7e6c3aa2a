// lathe_pass: runs deformation passes of one lathe brush over a mesh, as the lathe's pass does
// with the piece's transform at identity, and writes the cut mesh.
#include <cstdio>
#include <exception>
#include <stdexcept>
#include <string>
#include <vector>

#include "LathePassOptions.h"
#include "platform/jobs/NativeArray.h"
#include "platform/render/ObjLoader.h"
#include "platform/render/ObjWriter.h"
#include "turning/MeshDeformer.h"

namespace {

using namespace whittle;

// The comparison is exact, so a shift in the last bit counts as moved. Both vectors must have the
// same length, since after is read by the indices of before.
int CountMoved(const std::vector<vec3>& before, const std::vector<vec3>& after) {
    int moved = 0;
    for (size_t i = 0; i < before.size(); ++i) moved += before[i] != after[i] ? 1 : 0;
    return moved;
}

MeshDeformer LatheFor(const LathePassOptions& o, const Mesh& mesh) {
    MeshDeformer lathe;
    lathe.type = o.brush;
    lathe.brushPosition = o.brushPosition;
    // The brush's radius from the turning axis, which runs along x through the centre: with the
    // centre at the origin, y 3 and z 4 give 5, whatever x is.
    lathe.brushDistance = glm::length(vec2(o.brushPosition.y - o.center.y, o.brushPosition.z - o.center.z));
    lathe.brushXDistance = o.size;
    lathe.brushDepth = o.depth;
    lathe.lerpValue = o.lerp;
    // fill, fillPosition and paint are static, shared by all deformers, so the reset precedes the
    // settings below, which it could otherwise undo.
    MeshDeformer::ResetStatics();
    MeshDeformer::fill = o.fillPosition.has_value();
    if (o.fillPosition) MeshDeformer::fillPosition = *o.fillPosition;
    if (o.averageDistance) {
        // Set before the build, which takes its reach from this field.
        lathe.averageDistance = *o.averageDistance;
        lathe.BuildNeighbourTable(mesh.vertices, mat4(1));
    }
    return lathe;
}

int Run(const LathePassOptions& o) {
    Mesh mesh = ObjLoader::Load(o.mesh);
    MeshDeformer lathe = LatheFor(o, mesh);
    int moved = 0;
    for (int pass = 0; pass < o.passes; ++pass) {
        // Cleared for each pass, so the printed paint flag, like moved, tells of the last pass
        // alone.
        MeshDeformer::paint.Clear();
        NativeArray<vec3> vertices(mesh.vertices, Allocator::Persistent);
        lathe.DeformVertices(vertices, mat4(1), mat4(1), o.center);
        std::vector<vec3> after = vertices.ToVector();
        moved = CountMoved(mesh.vertices, after);
        mesh.vertices = std::move(after);
        vertices.Dispose();
    }
    mesh.RecalculateNormals();
    std::string problem;
    if (!ObjWriter::Save(mesh, o.out, problem)) throw std::runtime_error(problem);
    std::printf("moved=%d paint=%d\n", moved, MeshDeformer::paint.IsSet() ? 1 : 0);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    LathePassOptions options;
    // A bad command line and a failed run both exit with 2, but the usage text is added just for
    // the former.
    try {
        options = LathePassOptions::Parse(std::vector<std::string>(argv + 1, argv + argc));
    } catch (const std::exception& e) {
        std::fprintf(stderr, "lathe_pass: %s (%s)\n", e.what(), LathePassOptions::Usage());
        return 2;
    }
    try {
        return Run(options);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "lathe_pass: %s\n", e.what());
        return 2;
    }
}
