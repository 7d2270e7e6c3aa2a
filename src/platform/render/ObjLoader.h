#pragma once
#include <filesystem>
#include <istream>
#include <string>

#include "platform/render/Mesh.h"

namespace whittle {

// Reads simple Wavefront OBJ meshes: v, vt, vn and f (triangles, quads or fans; v, v/t, v//n,
// v/t/n, negative indices). Other statements are skipped. Without vn the normals are computed.
// Errors throw std::runtime_error "file:line: problem".
class ObjLoader {
public:
    static Mesh Load(const std::filesystem::path& file);
    static Mesh Parse(std::istream& in, const std::string& fileName);
};

}  // namespace whittle
