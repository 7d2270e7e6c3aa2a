#pragma once
#include <filesystem>

#include "platform/render/Mesh.h"

namespace whittle {

// Writes a mesh as Wavefront OBJ: positions, texture coordinates, normals and every
// sub-mesh's triangles, with the floats written so that they read back exactly.
class ObjWriter {
public:
    // Throws std::runtime_error "file: cannot write" when the file cannot be written.
    static void Write(const Mesh& mesh, const std::filesystem::path& file);
};

}  // namespace whittle
