#pragma once
#include <memory>

#include "platform/scene/FieldCodec.h"

namespace whittle {

class Mesh;
class Material;

// A mesh field: an asset path to an .obj file, or {"generator": "sphere", <parameters>}.
template <>
struct FieldCodec<std::shared_ptr<Mesh>> {
    static void Read(const json& j, std::shared_ptr<Mesh>& out, const LoadContext& ctx, const std::string& at);
};

// A material field: {"color": [r,g,b,a], "texture": "textures/x.png", "floats": {..}, "colors": {..}},
// or an asset path to a .json file holding such an object.
template <>
struct FieldCodec<std::shared_ptr<Material>> {
    static void Read(const json& j, std::shared_ptr<Material>& out, const LoadContext& ctx, const std::string& at);
};

}  // namespace whittle
