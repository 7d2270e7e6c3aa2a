#pragma once
#include <filesystem>
#include <optional>
#include <ostream>
#include <string>

#include "platform/render/Mesh.h"

namespace whittle {

// Writes a mesh as Wavefront OBJ: v, vt, vn and one triangle face "f v/vt/vn" per triangle of
// every sub-mesh, with enough digits that reading it back gives the same floats.
class ObjWriter {
public:
    static void Write(const Mesh& mesh, std::ostream& out);
    // False, with `problem` set to one line, when the file cannot be written or the mesh holds a
    // nan or an infinity (then nothing is written).
    static bool Save(const Mesh& mesh, const std::filesystem::path& file, std::string& problem);
    // Where the mesh first holds a nan or an infinity ("vertex 3", "normal 1"), if anywhere.
    static std::optional<std::string> FirstNotFinite(const Mesh& mesh);
};

}  // namespace whittle
