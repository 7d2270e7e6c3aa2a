#pragma once
#include <cmath>
#include <concepts>
#include <limits>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/core/Math.h"
#include "platform/core/Object.h"
#include "platform/core/Ref.h"
#include "platform/scene/LoadContext.h"

namespace whittle {

using json = nlohmann::json;

class Texture;
class UIEvent;

// Enumerations read from their names in scene files: specialise EnumNames<E> with the list.
template <class E>
struct EnumNames;

// How one field type is read from a scene file and copied into a copy of its object.
template <class T>
struct FieldCodec;

template <>
struct FieldCodec<bool> {
    static void Read(const json& j, bool& out, const LoadContext& ctx, const std::string& at) {
        if (!j.is_boolean()) ctx.Expected(at, "true or false", j);
        out = j.get<bool>();
    }
};

template <std::integral T>
requires(!std::same_as<T, bool>) struct FieldCodec<T> {
    static void Read(const json& j, T& out, const LoadContext& ctx, const std::string& at) {
        if (!j.is_number_integer()) ctx.Expected(at, "a whole number", j);
        // Read unchecked, 4294967299 would wrap to 3.
        const bool fits =
            j.is_number_unsigned() ? std::in_range<T>(j.get<uint64_t>()) : std::in_range<T>(j.get<int64_t>());
        if (!fits)
            ctx.Expected(at,
                         "a whole number from " + std::to_string(std::numeric_limits<T>::lowest()) + " to " +
                             std::to_string(std::numeric_limits<T>::max()),
                         j);
        out = j.get<T>();
    }
};

template <std::floating_point T>
struct FieldCodec<T> {
    static void Read(const json& j, T& out, const LoadContext& ctx, const std::string& at) {
        if (!j.is_number()) ctx.Expected(at, "a number", j);
        const double value = j.get<double>();
        if (!std::isfinite(value) || std::fabs(value) > double(std::numeric_limits<T>::max()))
            ctx.Expected(at, sizeof(T) == sizeof(float) ? "a number between -3.4e38 and 3.4e38" : "a finite number", j);
        out = static_cast<T>(value);
    }
};

template <>
struct FieldCodec<std::string> {
    static void Read(const json& j, std::string& out, const LoadContext& ctx, const std::string& at) {
        if (!j.is_string()) ctx.Expected(at, "a text", j);
        out = j.get<std::string>();
    }
};

// vec2, vec3 and vec4 (colours too): an array of that many numbers.
template <glm::length_t N, glm::qualifier Q>
struct FieldCodec<glm::vec<N, float, Q>> {
    static void Read(const json& j, glm::vec<N, float, Q>& out, const LoadContext& ctx, const std::string& at) {
        if (!j.is_array() || j.size() != N) ctx.Expected(at, "an array of " + std::to_string(N) + " numbers", j);
        for (glm::length_t i = 0; i < N; ++i) FieldCodec<float>::Read(j[i], out[i], ctx, at + "/" + std::to_string(i));
    }
};
// Rotations are written as Euler angles in degrees.
template <>
struct FieldCodec<quat> {
    static void Read(const json& j, quat& out, const LoadContext& ctx, const std::string& at) {
        vec3 e;
        FieldCodec<vec3>::Read(j, e, ctx, at);
        out = Math::Euler(e);
    }
};

template <class E>
requires std::is_enum_v<E>
struct FieldCodec<E> {
    static void Read(const json& j, E& out, const LoadContext& ctx, const std::string& at) {
        std::string names;
        for (const auto& [value, name] : EnumNames<E>::list) {
            if (j.is_string() && j.get<std::string>() == name) {
                out = value;
                return;
            }
            names += (names.empty() ? "" : ", ") + std::string("\"") + name + "\"";
        }
        ctx.Expected(at, "one of " + names, j);
    }
};

template <>
struct FieldCodec<Ref<Object>> {
    static void Read(const json& j, Ref<Object>& out, const LoadContext& ctx, const std::string& at) {
        if (j.is_null()) {
            out = nullptr;
            return;
        }
        if (!j.is_string()) ctx.Expected(at, "a reference \"#id\"", j);
        out = &ctx.ResolveObject(at, j.get<std::string>());
    }
    static void Copy(const Ref<Object>& from, Ref<Object>& to, const CopyMap& map) {
        auto it = map.objects.find(from.raw());
        to = it != map.objects.end() ? Ref<Object>(it->second) : from;
    }
};

// The registered name of a component type, for "#id/Type" references.
template <class T>
const std::string& RegisteredName();

template <std::derived_from<Component> T>
struct FieldCodec<Ref<T>> {
    static void Read(const json& j, Ref<T>& out, const LoadContext& ctx, const std::string& at) {
        if (j.is_null()) {
            out = nullptr;
            return;
        }
        if (!j.is_string()) ctx.Expected(at, "a reference \"#id/" + RegisteredName<T>() + "\"", j);
        Component& c = ctx.ResolveComponent(at, j.get<std::string>(), RegisteredName<T>());
        T* typed = dynamic_cast<T*>(&c);
        if (!typed) ctx.Fail(at, "the component is not a " + RegisteredName<T>());
        out = typed;
    }
    static void Copy(const Ref<T>& from, Ref<T>& to, const CopyMap& map) {
        auto it = map.components.find(from.raw());
        to = it != map.components.end() ? Ref<T>(static_cast<T*>(it->second)) : from;
    }
};

template <>
struct FieldCodec<std::shared_ptr<Texture>> {
    static void Read(const json& j, std::shared_ptr<Texture>& out, const LoadContext& ctx, const std::string& at);
};

template <>
struct FieldCodec<UIEvent> {
    static void Read(const json& j, UIEvent& out, const LoadContext& ctx, const std::string& at);
    static void Copy(const UIEvent& from, UIEvent& to, const CopyMap& map);
};

template <class T>
concept HasCopy = requires(const T& a, T& b, const CopyMap& m) {
    FieldCodec<T>::Copy(a, b, m);
};

template <class T>
void CopyValue(const T& from, T& to, const CopyMap& map) {
    if constexpr (HasCopy<T>) FieldCodec<T>::Copy(from, to, map);
    else to = from;
}

template <class T>
struct FieldCodec<std::vector<T>> {
    static void Read(const json& j, std::vector<T>& out, const LoadContext& ctx, const std::string& at) {
        if (!j.is_array()) ctx.Expected(at, "an array", j);
        out.assign(j.size(), T{});
        for (size_t i = 0; i < j.size(); ++i) FieldCodec<T>::Read(j[i], out[i], ctx, at + "/" + std::to_string(i));
    }
    static void Copy(const std::vector<T>& from, std::vector<T>& to, const CopyMap& map) {
        to.assign(from.size(), T{});
        for (size_t i = 0; i < from.size(); ++i) CopyValue(from[i], to[i], map);
    }
};

}  // namespace whittle
