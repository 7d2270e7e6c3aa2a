#include "platform/scene/SceneLoader.h"

#include <algorithm>
#include <fstream>

#include "platform/scene/Registry.h"

namespace whittle {
namespace {
using json = nlohmann::json;

const std::vector<std::string> kObjectKeys = {"id", "name", "tag", "layer", "active", "transform", "components", "children"};

std::string Key(const std::string& at, const std::string& key) { return at + "/" + key; }
std::string Index(const std::string& at, size_t i) { return at + "/" + std::to_string(i); }
}  // namespace

std::vector<Object*> SceneLoader::Stage(const std::filesystem::path& file) {
    std::ifstream in(file);
    if (!in) throw SceneError(file.string(), "", "cannot open the file");
    json scene;
    try {
        scene = json::parse(in);
    } catch (const json::parse_error& e) {
        throw SceneError(file.string(), "", std::string("not valid JSON: ") + e.what());
    }
    return StageJson(scene, file.string());
}

std::vector<Object*> SceneLoader::StageJson(const json& scene, const std::string& fileName) {
    ctx_ = LoadContext{};
    ctx_.file = fileName;
    created_.clear();
    staged_.clear();
    std::vector<Object*> roots;
    try {
        if (!scene.is_object()) ctx_.Expected("", "an object with \"objects\"", scene);
        for (const auto& [key, value] : scene.items())
            if (key != "objects") ctx_.Fail("/" + key, "unknown key '" + key + "'");
        if (!scene.contains("objects") || !scene["objects"].is_array())
            ctx_.Expected("/objects", "an array of objects", scene.value("objects", json()));
        // First every object and component, so references can point anywhere in the file.
        std::vector<std::pair<const json*, std::string>> toFill;
        const json& objects = scene["objects"];
        for (size_t i = 0; i < objects.size(); ++i)
            roots.push_back(&CreateObject(objects[i], Index("/objects", i), nullptr, toFill));
        for (size_t i = 0; i < toFill.size(); ++i) FillComponent(*created_[i], *toFill[i].first, toFill[i].second);
        for (size_t i = 0; i < toFill.size(); ++i)
            Registry::instance().TypeOf(*created_[i])->Check(*created_[i], SceneCheck(ctx_, toFill[i].second));
    } catch (...) {
        world_.Discard(staged_);
        staged_.clear();
        throw;
    }
    return roots;
}

std::vector<Object*> SceneLoader::Load(const std::filesystem::path& file) {
    auto roots = Stage(file);
    world_.Commit(roots);
    return roots;
}

Object& SceneLoader::CreateObject(const json& j, const std::string& at, Object* parent,
                                  std::vector<std::pair<const json*, std::string>>& toFill) {
    if (!j.is_object()) ctx_.Expected(at, "an object", j);
    for (const auto& [key, value] : j.items())
        if (std::find(kObjectKeys.begin(), kObjectKeys.end(), key) == kObjectKeys.end())
            ctx_.Fail(Key(at, key), "unknown key '" + key + "' of an object");
    std::string name = "Object";
    if (j.contains("name")) FieldCodec<std::string>::Read(j["name"], name, ctx_, Key(at, "name"));
    Object& o = world_.CreateStaged(name);
    staged_.push_back(&o);
    if (parent) o.transform().SetParent(&parent->transform(), false);
    // Linked before anything can fail, so a discard finds it through its root.
    if (j.contains("id")) {
        FieldCodec<std::string>::Read(j["id"], o.sceneId, ctx_, Key(at, "id"));
        if (!ctx_.objectsById.emplace(o.sceneId, &o).second) ctx_.Fail(Key(at, "id"), "the id '" + o.sceneId + "' is used twice");
    }
    if (j.contains("tag")) {
        CheckName(names_.tags, "tag", j["tag"], Key(at, "tag"));
        o.tag = j["tag"].get<std::string>();
    }
    if (j.contains("layer")) {
        CheckName(names_.layers, "layer", j["layer"], Key(at, "layer"));
        o.layer = j["layer"].get<std::string>();
    }
    if (j.contains("active")) {
        bool active = true;
        FieldCodec<bool>::Read(j["active"], active, ctx_, Key(at, "active"));
        o.SetActive(active);
    }
    if (j.contains("transform")) ReadTransform(o, j["transform"], Key(at, "transform"));
    if (j.contains("components")) {
        const json& list = j["components"];
        if (!list.is_array()) ctx_.Expected(Key(at, "components"), "an array of components", list);
        for (size_t i = 0; i < list.size(); ++i) {
            std::string cat = Index(Key(at, "components"), i);
            const json& cj = list[i];
            if (!cj.is_object() || !cj.contains("type") || !cj["type"].is_string())
                ctx_.Expected(cat, "a component {\"type\": ...}", cj);
            std::string typeName = cj["type"].get<std::string>();
            const ComponentType* type = Registry::instance().Find(typeName);
            if (!type) ctx_.Fail(Key(cat, "type"), "unknown component type '" + typeName + "'");
            if (!type->create) ctx_.Fail(Key(cat, "type"), "'" + typeName + "' is an abstract type");
            Component& c = o.AddComponent(type->create());
            created_.push_back(&c);
            toFill.emplace_back(&cj, cat);
        }
    }
    if (j.contains("children")) {
        const json& list = j["children"];
        if (!list.is_array()) ctx_.Expected(Key(at, "children"), "an array of objects", list);
        for (size_t i = 0; i < list.size(); ++i) CreateObject(list[i], Index(Key(at, "children"), i), &o, toFill);
    }
    return o;
}

void SceneLoader::ReadTransform(Object& o, const json& j, const std::string& at) {
    if (!j.is_object()) ctx_.Expected(at, "an object with position, rotation and scale", j);
    for (const auto& [key, value] : j.items()) {
        std::string kat = Key(at, key);
        if (key == "position") {
            vec3 p;
            FieldCodec<vec3>::Read(value, p, ctx_, kat);
            o.transform().SetLocalPosition(p);
        } else if (key == "rotation") {
            quat q;
            FieldCodec<quat>::Read(value, q, ctx_, kat);
            o.transform().SetLocalRotation(q);
        } else if (key == "scale") {
            vec3 s;
            FieldCodec<vec3>::Read(value, s, ctx_, kat);
            o.transform().SetLocalScale(s);
        } else {
            ctx_.Fail(kat, "unknown key '" + key + "' of a transform");
        }
    }
}

void SceneLoader::FillComponent(Component& c, const json& j, const std::string& at) {
    const ComponentType* type = Registry::instance().TypeOf(c);
    for (const auto& [key, value] : j.items()) {
        if (key == "type") continue;
        if (key == "enabled") {
            bool enabled = true;
            FieldCodec<bool>::Read(value, enabled, ctx_, Key(at, key));
            c.SetEnabled(enabled);
            continue;
        }
        const FieldInfo* field = type->FindField(key);
        if (!field) ctx_.Fail(Key(at, key), "unknown field '" + key + "' of " + type->name);
        field->read(c, value, ctx_, Key(at, key));
    }
}

void SceneLoader::CheckName(const std::vector<std::string>& allowed, const std::string& kind, const json& value,
                            const std::string& at) {
    if (!value.is_string()) ctx_.Expected(at, "a " + kind + " name", value);
    if (allowed.empty()) return;
    std::string name = value.get<std::string>();
    if (std::find(allowed.begin(), allowed.end(), name) == allowed.end())
        ctx_.Fail(at, "the " + kind + " '" + name + "' is not in the build's list of " + kind + "s");
}

}  // namespace whittle
