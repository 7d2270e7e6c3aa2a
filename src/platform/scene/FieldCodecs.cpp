/*
 * Turns json values from scene files into component field values, and refuses a value that does
 * not fit, naming its place. A reader tests the json before it writes `out`; a refusal goes
 * through ctx.Expected or ctx.Fail, which throw, so code after a test may rely on it. Readers of
 * composite values hand the parts to simpler ones and lengthen `at`, as "/1" for the second number
 * of a vector. References are looked up through the LoadContext, so the objects they name must be
 * in objectsById before a field is read.
 */
#include <cmath>
#include <cstdint>
#include <limits>
#include <utility>

#include <nlohmann/json.hpp>

#include "platform/scene/FieldCodec.h"
#include "platform/scene/LoadContext.h"

namespace whittle {

void FieldCodec<bool>::Read(const json& j, bool& out, const LoadContext& ctx, const std::string& at) {
    if (!j.is_boolean()) ctx.Expected(at, "true or false", j);
    out = j.get<bool>();
}

template <std::integral T>
void ReadWholeNumber(const json& j, T& out, const LoadContext& ctx, const std::string& at) {
    // True for signed and unsigned json integers but not for floats, so 3.0 is refused although
    // its value is whole.
    if (!j.is_number_integer()) ctx.Expected(at, "a whole number", j);
    // Read unchecked, 4294967299 would wrap to 3.
    const bool fits = j.is_number_unsigned() ? std::in_range<T>(j.get<uint64_t>()) : std::in_range<T>(j.get<int64_t>());
    // The range was tested in the type the json library stores: -1 for an unsigned char is
    // compared as int64_t and refused, and 18446744073709551615 is compared as uint64_t, not
    // mistaken for -1.
    if (!fits)
        ctx.Expected(at,
                     "a whole number from " + std::to_string(std::numeric_limits<T>::lowest()) + " to " +
                         std::to_string(std::numeric_limits<T>::max()),
                     j);
    out = j.get<T>();
}

// The header only declares the template, so other sources link against these instances. The list
// names the language's own types because long and long long are distinct even where they have the
// same width; aliases such as int64_t map to one of them.
template void ReadWholeNumber<signed char>(const json&, signed char&, const LoadContext&, const std::string&);
template void ReadWholeNumber<unsigned char>(const json&, unsigned char&, const LoadContext&, const std::string&);
template void ReadWholeNumber<short>(const json&, short&, const LoadContext&, const std::string&);
template void ReadWholeNumber<unsigned short>(const json&, unsigned short&, const LoadContext&, const std::string&);
template void ReadWholeNumber<int>(const json&, int&, const LoadContext&, const std::string&);
template void ReadWholeNumber<unsigned>(const json&, unsigned&, const LoadContext&, const std::string&);
template void ReadWholeNumber<long>(const json&, long&, const LoadContext&, const std::string&);
template void ReadWholeNumber<unsigned long>(const json&, unsigned long&, const LoadContext&, const std::string&);
template void ReadWholeNumber<long long>(const json&, long long&, const LoadContext&, const std::string&);
template void ReadWholeNumber<unsigned long long>(const json&, unsigned long long&, const LoadContext&,
                                                  const std::string&);

namespace {

template <std::floating_point T>
void ReadNumber(const json& j, T& out, const LoadContext& ctx, const std::string& at) {
    // Whole numbers pass as well, so a float field may be written as 2.
    if (!j.is_number()) ctx.Expected(at, "a number", j);
    const double value = j.get<double>();
    // Tested as a double, before the cast: 1e39 is finite there but above the largest float, about
    // 3.4e38, and is refused.
    if (!std::isfinite(value) || std::fabs(value) > double(std::numeric_limits<T>::max()))
        ctx.Expected(at, sizeof(T) == sizeof(float) ? "a number between -3.4e38 and 3.4e38" : "a finite number", j);
    out = static_cast<T>(value);
}

}  // namespace

void FieldCodec<float>::Read(const json& j, float& out, const LoadContext& ctx, const std::string& at) {
    ReadNumber(j, out, ctx, at);
}

void FieldCodec<double>::Read(const json& j, double& out, const LoadContext& ctx, const std::string& at) {
    ReadNumber(j, out, ctx, at);
}

void FieldCodec<std::string>::Read(const json& j, std::string& out, const LoadContext& ctx, const std::string& at) {
    if (!j.is_string()) ctx.Expected(at, "a text", j);
    out = j.get<std::string>();
}

template <glm::length_t N, glm::qualifier Q>
void FieldCodec<glm::vec<N, float, Q>>::Read(const json& j, glm::vec<N, float, Q>& out, const LoadContext& ctx,
                                             const std::string& at) {
    // The length must match exactly: a vec3 field refuses two numbers as well as four.
    if (!j.is_array() || j.size() != N) ctx.Expected(at, "an array of " + std::to_string(N) + " numbers", j);
    for (glm::length_t i = 0; i < N; ++i) FieldCodec<float>::Read(j[i], out[i], ctx, at + "/" + std::to_string(i));
}

// The vector reader's body is visible only in this source, so a vector of another length or
// qualifier needs its own line here to link.
template struct FieldCodec<vec2>;
template struct FieldCodec<vec3>;
template struct FieldCodec<vec4>;

void FieldCodec<quat>::Read(const json& j, quat& out, const LoadContext& ctx, const std::string& at) {
    vec3 e;
    // Read into a local first, so `out` changes only once all three angles are good.
    FieldCodec<vec3>::Read(j, e, ctx, at);
    out = Math::Euler(e);
}

// Returns an index that FieldCodec<E> uses in EnumNames<E>::list, so `names` must keep that list's
// order. The comparison is exact: with "Left" and "Right", the text "right" fails. If a name is
// listed twice, the first entry wins.
size_t ReadEnumName(const json& j, const std::vector<const char*>& names, const LoadContext& ctx,
                    const std::string& at) {
    std::string list;
    for (size_t i = 0; i < names.size(); ++i) {
        if (j.is_string() && j.get<std::string>() == names[i]) return i;
        list += (list.empty() ? "" : ", ") + std::string("\"") + names[i] + "\"";
    }
    // Reached only when no name matched or `j` is no text, so `list` holds every name by now.
    // Expected does not return, hence no return value here.
    ctx.Expected(at, "one of " + list, j);
}

void FieldCodec<Ref<Object>>::Read(const json& j, Ref<Object>& out, const LoadContext& ctx, const std::string& at) {
    if (j.is_null()) {
        out = nullptr;
        return;
    }
    if (!j.is_string()) ctx.Expected(at, "a reference \"#id\"", j);
    out = &ctx.ResolveObject(at, j.get<std::string>());
}

// The type written in the file chooses the component; `typeName`, the field's type, only words the
// errors. The caller must therefore still cast the result and call FailNotA if it does not fit.
Component* ReadComponentReference(const json& j, const std::string& typeName, const LoadContext& ctx,
                                  const std::string& at) {
    if (j.is_null()) return nullptr;
    if (!j.is_string()) ctx.Expected(at, "a reference \"#id/" + typeName + "\"", j);
    return &ctx.ResolveComponent(at, j.get<std::string>(), typeName);
}

void FailNotA(const std::string& typeName, const LoadContext& ctx, const std::string& at) {
    ctx.Fail(at, "the component is not a " + typeName);
}

size_t ReadArraySize(const json& j, const LoadContext& ctx, const std::string& at) {
    if (!j.is_array()) ctx.Expected(at, "an array", j);
    return j.size();
}

// `i` must be below ReadArraySize's result, as indexing a const json does not check bounds. The
// function lets the header's list template work with json only forward-declared.
const json& ArrayEntry(const json& j, size_t i) { return j[i]; }

}  // namespace whittle
