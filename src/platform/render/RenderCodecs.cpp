/*
 * Turns the JSON of mesh and material fields into shared assets. An object is read and checked in
 * full before the cache is asked, and its own text becomes the cache key; a path is resolved first
 * and keyed by file. Generators add a step: a parameter reader validates the arguments, which are
 * then packed into a recipe that runs only when the cache has no such mesh. Problems are reported
 * through the LoadContext with the JSON path of the value at fault. Fields holding the same
 * description point to one object, so it must not be changed through them.
 */
#include "platform/render/RenderCodecs.h"

#include <fstream>
#include <functional>
#include <set>
#include <type_traits>

#include <nlohmann/json.hpp>

#include "platform/render/DentedMesh.h"
#include "platform/render/Material.h"
#include "platform/render/MeshGenerators.h"
#include "platform/render/RenderAssets.h"
#include "platform/render/Texture.h"
#include "platform/scene/LoadContext.h"

namespace whittle {
namespace {
// Limits the product of a generator's counts, since each can be in range while together they are
// not: 4096 segments times 65536 rings would be 268435456, against the 4194304 allowed here.
constexpr size_t kMaxGridPoints = size_t(1) << 22;
constexpr int kMaxSegments = 4096, kMaxRings = 65536, kMaxSubdivisions = 2048;

// The parameters of one generator: each read once, with its default when absent; any other key
// is an error.
class GeneratorParameters {
public:
    // Holds references to the JSON and the context, so both must outlive the reader.
    GeneratorParameters(const json& j, const LoadContext& ctx, const std::string& at) : j_(j), ctx_(ctx), at_(at) {}

    float Float(const char* name, float fallback) { return Read<float>(name, fallback); }
    // The counts of one generator multiply into its vertices, so together they stay below a limit too.
    int Count(const char* name, int fallback, int least, int most) {
        const int v = Whole(name, fallback, least, most);
        // Whole has already refused anything below `least`, which is 1 or more for the counts read
        // here, so the cast never sees a negative number.
        Multiply(static_cast<size_t>(v), name);
        return v;
    }
    // For integers that should be range-checked but not enter the product, such as `ribs`. The
    // default goes through the same checks.
    int Whole(const char* name, int fallback, int least, int most) {
        int v = Read<int>(name, fallback);
        if (v < least) ctx_.Fail(at_ + "/" + name, std::string(name) + " must be at least " + std::to_string(least));
        if (v > most) ctx_.Fail(at_ + "/" + name, std::string(name) + " must be at most " + std::to_string(most));
        return v;
    }
    vec2 Vec2(const char* name, vec2 fallback) { return Read<vec2>(name, fallback); }
    vec3 Vec3(const char* name, vec3 fallback) { return Read<vec3>(name, fallback); }
    std::vector<float> Floats(const char* name) {
        // This list has no default. Testing for the key first lets the message say that it is
        // missing, rather than that it has too few values.
        if (!j_.contains(name)) ctx_.Fail(at_, std::string("the generator needs \"") + name + "\"");
        auto v = Read<std::vector<float>>(name, {});
        if (v.size() < 2) ctx_.Fail(at_ + "/" + name, std::string(name) + " needs at least 2 values");
        // The length of the list acts as a count: 1024 radii leave room for at most 4096 segments.
        Multiply(v.size(), name);
        return v;
    }
    std::vector<vec3> Vec3s(const char* name) { return Read<std::vector<vec3>>(name, {}); }
    // Call after reading every parameter.
    void RejectOthers() const {
        // The "generator" key is exempt because the caller reads it directly, so it never enters
        // used_.
        for (const auto& [key, value] : j_.items())
            if (key != "generator" && !used_.count(key))
                ctx_.Fail(at_ + "/" + key, "unknown parameter '" + key + "' of the generator \"" +
                                               j_["generator"].get<std::string>() + "\"");
    }

private:
    void Multiply(size_t count, const char* name) {
        // The product is at or below the limit before each step, so a count of up to 65536 takes
        // it to 2^38 at most, which a 64-bit size_t holds. The error names the parameter that
        // tipped it over.
        product_ *= count;
        if (product_ > kMaxGridPoints)
            ctx_.Fail(at_ + "/" + name,
                      "the counts of the generator make more than " + std::to_string(kMaxGridPoints) + " vertices");
    }

    template <class T>
    T Read(const char* name, T fallback) {
        used_.insert(name);
        if (!j_.contains(name)) return fallback;
        // `fallback` is a by-value copy, so it can double as the output the codec writes into.
        FieldCodec<T>::Read(j_[name], fallback, ctx_, at_ + "/" + name);
        return fallback;
    }

    const json& j_;
    const LoadContext& ctx_;
    std::string at_;
    std::set<std::string> used_;
    size_t product_ = 1;
};

// Most fallbacks come from a default-built Options, so a changed default there carries over to
// scene files. `ribs` and `ribDepth` are the exceptions and fall back to 0 here.
DentedMesh::Options DentedOptions(GeneratorParameters& p) {
    DentedMesh::Options o;
    o.radii = p.Vec3("radii", o.radii);
    o.ribs = p.Whole("ribs", 0, 0, kMaxSegments);
    o.ribDepth = p.Float("ribDepth", 0);
    o.dents = p.Vec3s("dents");
    o.dentAngle = p.Float("dentAngle", o.dentAngle);
    o.dentDepth = p.Float("dentDepth", o.dentDepth);
    o.segments = p.Count("segments", o.segments, 3, kMaxSegments);
    o.rings = p.Count("rings", o.rings, 2, kMaxRings);
    return o;
}

// A generator with its arguments read (and checked) now, to be made only when no mesh of the same
// description was made before.
using MeshRecipe = std::function<Mesh()>;
// Fixes the function first and takes its arguments in a second call, where they convert to the
// parameter types. They are stored by value, with references stripped, because the recipe runs
// after temporaries such as the list from Floats are gone.
template <class... Args>
auto Later(Mesh (*make)(Args...)) {
    return [make](std::decay_t<Args>... args) -> MeshRecipe { return [make, args...] { return make(args...); }; };
}

// Picks the recipe and reads its parameters without building a mesh. The reads are arguments of
// one call, whose order C++ leaves open; that works because each one notes its own name and the
// product of the counts does not depend on order.
MeshRecipe Generate(const std::string& generator, GeneratorParameters& p, const LoadContext& ctx,
                    const std::string& at) {
    if (generator == "cube") return Later(&MeshGenerators::Cube)(p.Vec3("size", vec3(1)));
    if (generator == "sphere")
        return Later(&MeshGenerators::Sphere)(p.Float("radius", 0.5f), p.Count("segments", 24, 3, kMaxSegments),
                                              p.Count("rings", 16, 2, kMaxRings));
    if (generator == "ellipsoid")
        return Later(&MeshGenerators::Ellipsoid)(p.Vec3("radii", vec3(0.5f)), p.Count("segments", 24, 3, kMaxSegments),
                                                 p.Count("rings", 16, 2, kMaxRings));
    if (generator == "cylinder")
        return Later(&MeshGenerators::Cylinder)(p.Float("radius", 0.5f), p.Float("height", 2),
                                                p.Count("segments", 24, 3, kMaxSegments));
    if (generator == "capsule")
        return Later(&MeshGenerators::Capsule)(p.Float("radius", 0.5f), p.Float("height", 2),
                                               p.Count("segments", 24, 3, kMaxSegments),
                                               p.Count("rings", 8, 2, kMaxRings));
    // A plane has a single count, so its size is bounded by kMaxSubdivisions rather than by the
    // product.
    if (generator == "plane")
        return Later(&MeshGenerators::Plane)(p.Vec2("size", vec2(10)),
                                             p.Count("subdivisions", 10, 1, kMaxSubdivisions));
    if (generator == "quad") return Later(&MeshGenerators::Quad)(p.Vec2("size", vec2(1)));
    if (generator == "latheBlank")
        return Later(&MeshGenerators::LatheBlank)(p.Float("radius", 0.5f), p.Float("length", 2),
                                                  p.Count("rings", 32, 2, kMaxRings),
                                                  p.Count("segments", 32, 3, kMaxSegments));
    if (generator == "revolution")
        return Later(&MeshGenerators::Revolution)(p.Floats("radii"), p.Float("length", 2),
                                                  p.Count("segments", 32, 3, kMaxSegments));
    if (generator == "dentedEllipsoid") return Later(&DentedMesh::Make)(DentedOptions(p));
    // Fail must not return here, as there is no recipe to give back.
    ctx.Fail(at + "/generator",
             "unknown mesh generator \"" + generator +
                 "\" (cube, sphere, ellipsoid, cylinder, capsule, plane, quad, latheBlank, revolution, "
                 "dentedEllipsoid)");
}

std::shared_ptr<Mesh> GeneratedMesh(const json& j, const LoadContext& ctx, const std::string& at) {
    // The test for the key comes first, because looking up an absent key with [] on a const JSON
    // object is not allowed. The value() call below turns an absent key into null for the message.
    if (!j.contains("generator") || !j["generator"].is_string())
        ctx.Expected(at + "/generator", "the name of a mesh generator", j.value("generator", json()));
    GeneratorParameters parameters(j, ctx, at);
    // Parameters are checked before the cache is asked, so a bad file fails every time.
    MeshRecipe recipe = Generate(j["generator"].get<std::string>(), parameters, ctx, at);
    parameters.RejectOthers();
    // The key is the text as written, not the resolved parameters: a cube without "size" and one
    // with "size": [1, 1, 1] are cached as two meshes.
    auto shared = RenderAssets::Generated(j.dump(), recipe);
    // The cast only fits the field's non-const type; the result is still the cached object.
    return std::const_pointer_cast<Mesh>(shared);
}

// A new material key needs an entry here, a mention in the error message and a read in
// ReadMaterial.
const std::set<std::string> kMaterialKeys = {"name", "color", "texture", "floats", "colors"};

// Serves inline objects and material files alike. Keys left out keep the defaults of a new
// Material.
Material ReadMaterial(const json& j, const LoadContext& ctx, const std::string& at) {
    if (!j.is_object()) ctx.Expected(at, "a material object or a material file path", j);
    for (const auto& [key, value] : j.items())
        if (!kMaterialKeys.count(key))
            ctx.Fail(at + "/" + key, "unknown key '" + key + "' of a material (name, color, texture, floats, colors)");
    Material m;
    if (j.contains("name")) FieldCodec<std::string>::Read(j["name"], m.name, ctx, at + "/name");
    if (j.contains("color")) {
        Color color;
        FieldCodec<vec4>::Read(j["color"], color, ctx, at + "/color");
        m.SetMainColor(color);
    }
    if (j.contains("texture")) {
        std::shared_ptr<Texture> texture;
        FieldCodec<std::shared_ptr<Texture>>::Read(j["texture"], texture, ctx, at + "/texture");
        m.SetMainTexture(std::move(texture));
    }
    if (j.contains("floats")) {
        if (!j["floats"].is_object()) ctx.Expected(at + "/floats", "an object of numbers", j["floats"]);
        // Names under "floats" and "colors" are free: they go to the material as written, and only
        // their values are checked.
        for (const auto& [key, value] : j["floats"].items()) {
            float number = 0;
            FieldCodec<float>::Read(value, number, ctx, at + "/floats/" + key);
            m.SetFloat(key, number);
        }
    }
    if (j.contains("colors")) {
        if (!j["colors"].is_object()) ctx.Expected(at + "/colors", "an object of colours", j["colors"]);
        for (const auto& [key, value] : j["colors"].items()) {
            Color color;
            FieldCodec<vec4>::Read(value, color, ctx, at + "/colors/" + key);
            m.SetColor(key, color);
        }
    }
    return m;
}

std::shared_ptr<Material> MaterialFile(const json& j, const LoadContext& ctx, const std::string& at) {
    auto file = ctx.ResolveAsset(at, j);
    if (file.extension() != ".json")
        ctx.Fail(at, "a material file must be a .json file, found \"" + j.get<std::string>() + "\"");
    std::ifstream in(file);
    // The caller has established that `j` is a string, so get is fine for building these messages.
    if (!in) ctx.Fail(at, "cannot open the material file \"" + j.get<std::string>() + "\"");
    json content;
    try {
        content = json::parse(in);
    } catch (const json::exception& e) {
        // A parse error is reported against the field that named the file, since there is no
        // content yet to point into.
        ctx.Fail(at, j.get<std::string>() + " is not valid JSON: " + e.what());
    }
    // From here on errors concern the material file itself, so the copied context names that file
    // and paths restart at its root: a bad colour is reported at "/color".
    LoadContext inner = ctx;
    inner.file = file.string();
    Material m = ReadMaterial(content, inner, "");
    // The file is read and checked on each call, but an entry already cached under its path wins.
    // Edits to a loaded file therefore show only after RenderAssets::Clear.
    return std::const_pointer_cast<Material>(RenderAssets::SharedMaterial("file:" + file.string(), [&] { return m; }));
}
}  // namespace

void FieldCodec<std::shared_ptr<Mesh>>::Read(const json& j, std::shared_ptr<Mesh>& out, const LoadContext& ctx,
                                             const std::string& at) {
    if (j.is_null()) {
        out = nullptr;
        return;
    }
    if (j.is_object()) {
        out = GeneratedMesh(j, ctx, at);
        return;
    }
    if (!j.is_string()) ctx.Expected(at, "an .obj asset path or {\"generator\": ...}", j);
    auto file = ctx.ResolveAsset(at, j);
    if (file.extension() != ".obj")
        ctx.Fail(at, "a mesh file must be an .obj file, found \"" + j.get<std::string>() + "\"");
    // A loader exception knows the file but not the scene field, so it is caught here and reported
    // at that field.
    try {
        out = std::const_pointer_cast<Mesh>(RenderAssets::ObjMesh(file));
    } catch (const std::exception& e) {
        ctx.Fail(at, e.what());
    }
}

void FieldCodec<std::shared_ptr<Material>>::Read(const json& j, std::shared_ptr<Material>& out, const LoadContext& ctx,
                                                 const std::string& at) {
    if (j.is_null()) {
        out = nullptr;
        return;
    }
    if (j.is_string()) {
        out = MaterialFile(j, ctx, at);
        return;
    }
    // Whatever is neither null nor a string ends up here, and ReadMaterial refuses it unless it is
    // an object.
    Material m = ReadMaterial(j, ctx, at);
    // The prefix keeps inline text apart from the "file:" keys in the same map. The material was
    // built above just for the checks; it is copied into the cache only when the text is new.
    out = std::const_pointer_cast<Material>(RenderAssets::SharedMaterial("inline:" + j.dump(), [&] { return m; }));
}

}  // namespace whittle
