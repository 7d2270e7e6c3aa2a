/*
 * Reads texture fields and bound calls from JSON, and copies events between objects. A texture is
 * resolved to a file and fetched through AssetCache; a call is split into a component and an
 * operation, both looked up while loading, so a wrong name shows up then and not at the click.
 * Problems are reported through the context with the place in the JSON.
 */
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "platform/render/Texture.h"
#include "platform/scene/AssetCache.h"
#include "platform/scene/LoadContext.h"
#include "platform/scene/Registry.h"
#include "platform/ui/UIEvent.h"

namespace whittle {

void FieldCodec<std::shared_ptr<Texture>>::Read(const json& j, std::shared_ptr<Texture>& out, const LoadContext& ctx,
                                                const std::string& at) {
    if (j.is_null()) {
        out = nullptr;
        return;
    }
    auto file = ctx.ResolveAsset(at, j);
    try {
        out = AssetCache::Texture(file, j.get<std::string>());
    } catch (const std::exception& e) {
        // Passing the message on with `at` ties a failed image to the field that asked for it.
        ctx.Fail(at, e.what());
    }
}

// Bound calls are written "#id/Type.Operation".
void FieldCodec<UIEvent>::Read(const json& j, UIEvent& out, const LoadContext& ctx, const std::string& at) {
    if (!j.is_array()) ctx.Expected(at, "an array of calls \"#id/Type.Operation\"", j);
    out.bound.clear();
    for (size_t i = 0; i < j.size(); ++i) {
        std::string cat = at + "/" + std::to_string(i);
        if (!j[i].is_string()) ctx.Expected(cat, "a call \"#id/Type.Operation\"", j[i]);
        std::string text = j[i].get<std::string>();
        // In "#12/Door.Open" the slash is at 3 and the dot at 8, giving type "Door", operation
        // "Open" and reference "#12/Door". The last dot is the one that splits, so earlier dots
        // stay in the type name.
        size_t slash = text.find('/'), dot = text.rfind('.');
        if (slash == std::string::npos || dot == std::string::npos || dot < slash)
            ctx.Fail(cat, "expected a call \"#id/Type.Operation\", found \"" + text + "\"");
        std::string typeName = text.substr(slash + 1, dot - slash - 1);
        std::string operation = text.substr(dot + 1);
        Component& target = ctx.ResolveComponent(cat, text.substr(0, dot), typeName);
        const ComponentType* type = Registry::instance().TypeOf(target);
        // A target without a registered type ends in the same error as an unknown operation. The
        // dereference of `call` below relies on Fail not returning.
        const auto* call = type ? type->FindOperation(operation) : nullptr;
        if (!call) ctx.Fail(cat, typeName + " has no operation '" + operation + "' that a button can call");
        out.bound.push_back({Ref<Component>(&target), operation, *call});
    }
}

void FieldCodec<UIEvent>::Copy(const UIEvent& from, UIEvent& to, const CopyMap& map) {
    to.bound = from.bound;
    for (auto& b : to.bound) {
        // A target that was copied too is swapped for its copy, so a copied button calls its own
        // panel; a target outside the copied set stays shared with the original.
        auto it = map.components.find(b.target.raw());
        if (it != map.components.end()) b.target = Ref<Component>(it->second);
    }
}

}  // namespace whittle
