#pragma once
#include <memory>

#include "platform/core/Math.h"
#include "platform/scene/FieldCodec.h"

namespace whittle {

class Material;

// What the faces a slice creates show: a material and the rectangle of its texture mapped onto
// them, as (x, y, width, height) in texture coordinates.
struct InfillConfiguration {
    std::shared_ptr<Material> material;
    vec4 textureRect{0, 0, 1, 1};
};

// Scene form: {"material": <material>, "textureRect": [x, y, width, height]}.
template <>
struct FieldCodec<InfillConfiguration> {
    static void Read(const json& j, InfillConfiguration& out, const LoadContext& ctx, const std::string& at);
};

}  // namespace whittle
