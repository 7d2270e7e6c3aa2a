/*
 * Reads an infill configuration from JSON, handing each known key to the codec of its field and
 * reporting any other key with its path. A key that is absent leaves its field in `out` as it was.
 */
#include "platform/slice/InfillConfiguration.h"

#include <nlohmann/json.hpp>

#include "platform/render/RenderCodecs.h"
#include "platform/scene/LoadContext.h"

namespace whittle {
namespace {
// Escapes as JSON Pointer does, so a slash inside a key cannot pass for a path separator: `a/b~`
// becomes `a~1b~0`.
std::string EscapedKey(const std::string& key) {
    std::string out;
    for (char c : key) out += c == '~' ? "~0" : c == '/' ? "~1" : std::string(1, c);
    return out;
}
}  // namespace

void FieldCodec<InfillConfiguration>::Read(const json& j, InfillConfiguration& out, const LoadContext& ctx,
                                           const std::string& at) {
    if (!j.is_object()) ctx.Expected(at, "an object with \"material\" and \"textureRect\"", j);
    for (const auto& [key, value] : j.items()) {
        if (key == "material") FieldCodec<std::shared_ptr<Material>>::Read(value, out.material, ctx, at + "/material");
        else if (key == "textureRect") FieldCodec<vec4>::Read(value, out.textureRect, ctx, at + "/textureRect");
        else
            ctx.Fail(at + "/" + EscapedKey(key),
                     "unknown key of an infill configuration (expected \"material\" or \"textureRect\")");
    }
}

}  // namespace whittle
