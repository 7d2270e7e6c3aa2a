#pragma once
#include <concepts>
#include <cstddef>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "platform/core/Math.h"
#include "platform/core/Object.h"
#include "platform/core/Ref.h"
#include "platform/scene/CopyMap.h"

namespace whittle {

using json = nlohmann::json;

class LoadContext;
class Texture;
class UIEvent;

// Enumerations read from their names in scene files: specialise EnumNames<E> with the list.
template <class E>
struct EnumNames;

// How one field type is read from a scene file and copied into a copy of its object. The
// readers of the fixed set of field types are defined in FieldCodecs.cpp, so that a component's
// source never parses the json library; the templates below only pass on to them.
template <class T>
struct FieldCodec;

template <>
struct FieldCodec<bool> {
    static void Read(const json& j, bool& out, const LoadContext& ctx, const std::string& at);
};

// Defined for the standard integer types. A free function, because clang 14 (the web build's)
// refuses an out-of-line member of a constrained partial specialisation.
template <std::integral T>
void ReadWholeNumber(const json& j, T& out, const LoadContext& ctx, const std::string& at);

template <std::integral T>
requires(!std::same_as<T, bool>) struct FieldCodec<T> {
    static void Read(const json& j, T& out, const LoadContext& ctx, const std::string& at) {
        ReadWholeNumber(j, out, ctx, at);
    }
};

template <>
struct FieldCodec<float> {
    static void Read(const json& j, float& out, const LoadContext& ctx, const std::string& at);
};

template <>
struct FieldCodec<double> {
    static void Read(const json& j, double& out, const LoadContext& ctx, const std::string& at);
};

template <>
struct FieldCodec<std::string> {
    static void Read(const json& j, std::string& out, const LoadContext& ctx, const std::string& at);
};

// vec2, vec3 and vec4 (colours too): an array of that many numbers.
template <glm::length_t N, glm::qualifier Q>
struct FieldCodec<glm::vec<N, float, Q>> {
    static void Read(const json& j, glm::vec<N, float, Q>& out, const LoadContext& ctx, const std::string& at);
};
// Rotations are written as Euler angles in degrees.
template <>
struct FieldCodec<quat> {
    static void Read(const json& j, quat& out, const LoadContext& ctx, const std::string& at);
};

// The place in `names` of the name `j` holds; fails with the list of names otherwise.
size_t ReadEnumName(const json& j, const std::vector<const char*>& names, const LoadContext& ctx,
                    const std::string& at);

template <class E>
requires std::is_enum_v<E>
struct FieldCodec<E> {
    static void Read(const json& j, E& out, const LoadContext& ctx, const std::string& at) {
        std::vector<const char*> names;
        for (const auto& entry : EnumNames<E>::list) names.push_back(entry.second);
        out = EnumNames<E>::list[ReadEnumName(j, names, ctx, at)].first;
    }
};

template <>
struct FieldCodec<Ref<Object>> {
    static void Read(const json& j, Ref<Object>& out, const LoadContext& ctx, const std::string& at);
    static void Copy(const Ref<Object>& from, Ref<Object>& to, const CopyMap& map) {
        auto it = map.objects.find(from.raw());
        to = it != map.objects.end() ? Ref<Object>(it->second) : from;
    }
};

// The registered name of a component type, for "#id/Type" references.
template <class T>
const std::string& RegisteredName();

// The component "#id/Type" in `j` names, or null for a null reference.
Component* ReadComponentReference(const json& j, const std::string& typeName, const LoadContext& ctx,
                                  const std::string& at);
// A reference that names a component of another type than its field's.
[[noreturn]] void FailNotA(const std::string& typeName, const LoadContext& ctx, const std::string& at);

template <std::derived_from<Component> T>
struct FieldCodec<Ref<T>> {
    static void Read(const json& j, Ref<T>& out, const LoadContext& ctx, const std::string& at) {
        Component* c = ReadComponentReference(j, RegisteredName<T>(), ctx, at);
        if (!c) {
            out = nullptr;
            return;
        }
        T* typed = dynamic_cast<T*>(c);
        if (!typed) FailNotA(RegisteredName<T>(), ctx, at);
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

// The number of entries of the array in `j`; fails if it is not an array.
size_t ReadArraySize(const json& j, const LoadContext& ctx, const std::string& at);
const json& ArrayEntry(const json& j, size_t i);

template <class T>
struct FieldCodec<std::vector<T>> {
    static void Read(const json& j, std::vector<T>& out, const LoadContext& ctx, const std::string& at) {
        const size_t size = ReadArraySize(j, ctx, at);
        out.assign(size, T{});
        for (size_t i = 0; i < size; ++i)
            FieldCodec<T>::Read(ArrayEntry(j, i), out[i], ctx, at + "/" + std::to_string(i));
    }
    static void Copy(const std::vector<T>& from, std::vector<T>& to, const CopyMap& map) {
        to.assign(from.size(), T{});
        for (size_t i = 0; i < from.size(); ++i) CopyValue(from[i], to[i], map);
    }
};

}  // namespace whittle
