#include <sstream>
#include <stdexcept>
#include <string>

#include "FuzzTargets.h"
#include "platform/render/ObjLoader.h"
#include "platform/render/ObjWriter.h"
#include "platform/slice/MeshSlicer.h"

namespace whittle::fuzz {

// A mesh that loads is also cut through its middle and written out, as slice_mesh does.
void ObjMesh(std::string_view input) {
    std::istringstream in{std::string(input)};
    Mesh mesh;
    try {
        mesh = ObjLoader::Parse(in, "fuzz.obj");
    } catch (const std::runtime_error&) {
        return;
    }
    MeshSlicer::Cap cap;
    cap.subMesh = static_cast<int>(mesh.subMeshes.size());
    const vec3 through = mesh.bounds().center;
    for (const vec3& normal : {vec3(1, 0, 0), vec3(0.3f, 1, -0.2f)}) {
        auto pieces = MeshSlicer::Slice(mesh, through, normal, cap);
        if (!pieces) continue;
        std::ostringstream out;
        ObjWriter::Write(pieces->first, out);
        ObjWriter::Write(pieces->second, out);
    }
}

}  // namespace whittle::fuzz
