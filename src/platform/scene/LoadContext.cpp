/*
 * Resolves the ids, component types and asset paths written in scene files, and words the errors
 * when that fails. ResolveComponent splits its text and leaves the id to ResolveObject, which
 * searches objectsById from the innermost scope outwards. Failures throw SceneError, so a returned
 * reference names something that was found.
 */
#include "platform/scene/LoadContext.h"

#include <nlohmann/json.hpp>

#include "platform/core/Object.h"
#include "platform/core/Paths.h"
#include "platform/scene/Registry.h"

namespace whittle {
namespace {
// "kitchen:lathe:" is inside "kitchen:", which is inside the scene file's "".
std::string EnclosingScope(const std::string& scope) {
    // Also keeps size() - 2 below from wrapping round on an empty scope.
    if (scope.size() < 2) return "";
    // Starts before the closing colon: in "kitchen:lathe:" (14 characters) the search begins at
    // 12, finds the colon at 7 and yields "kitchen:".
    size_t colon = scope.find_last_of(':', scope.size() - 2);
    return colon == std::string::npos ? "" : scope.substr(0, colon + 1);
}
}  // namespace

std::string LoadContext::Describe(const nlohmann::json& value) {
    switch (value.type()) {
        case nlohmann::json::value_t::null: return "null";
        case nlohmann::json::value_t::boolean: return value.get<bool>() ? "true" : "false";
        // dump() keeps the quotes, so the text "3" reads differently from the number 3.
        case nlohmann::json::value_t::string: return "the text " + value.dump();
        case nlohmann::json::value_t::array: return "an array of " + std::to_string(value.size());
        case nlohmann::json::value_t::object: return "an object";
        case nlohmann::json::value_t::number_float: return "the number " + value.dump();
        default: return "the whole number " + value.dump();
    }
}

void LoadContext::Expected(const std::string& pointer, const std::string& expected, const nlohmann::json& found) const {
    Fail(pointer, "expected " + expected + ", found " + Describe(found));
}

Object& LoadContext::ResolveObject(const std::string& pointer, const std::string& reference) const {
    if (reference.size() < 2 || reference[0] != '#')
        Fail(pointer, "expected a reference \"#id\", found \"" + reference + "\"");
    std::string id = reference.substr(1);
    // The innermost scope first, then each enclosing one, then the scene file's own ids.
    for (std::string s = scope;; s = EnclosingScope(s)) {
        // In scope "kitchen:lathe:", "#door" is tried as "kitchen:lathe:door", "kitchen:door" and
        // "door", so an inner id hides an outer one.
        if (auto it = objectsById.find(s + id); it != objectsById.end()) return *it->second;
        // Tested after the lookup, so that the scene file's own ids get their turn before the
        // search ends.
        if (s.empty()) break;
    }
    Fail(pointer, "no object has the id '" + id + "'");
}

Component& LoadContext::ResolveComponent(const std::string& pointer, const std::string& reference,
                                         const std::string& typeName) const {
    size_t slash = reference.find('/');
    if (slash == std::string::npos)
        Fail(pointer, "expected a reference \"#id/" + typeName + "\", found \"" + reference + "\"");
    // "#door/Hinge" is split into "#door" and "Hinge"; the '#' stays because ResolveObject
    // requires it.
    Object& object = ResolveObject(pointer, reference.substr(0, slash));
    std::string wanted = reference.substr(slash + 1);
    const ComponentType* type = Registry::instance().Find(wanted);
    if (!type) Fail(pointer, "unknown component type '" + wanted + "'");
    // The first live match in component order wins, and isA accepts subclasses too.
    for (const auto& c : object.components())
        if (c->alive() && type->isA(*c)) return *c;
    Fail(pointer, "the object '" + reference.substr(1, slash - 1) + "' has no " + wanted);
}

std::filesystem::path LoadContext::ResolveAsset(const std::string& pointer, const nlohmann::json& value) const {
    if (!value.is_string()) Expected(pointer, "an asset path", value);
    std::string problem;
    auto file = Paths::AssetFile(value.get<std::string>(), problem);
    if (!file) Fail(pointer, problem);
    return *file;
}

}  // namespace whittle
