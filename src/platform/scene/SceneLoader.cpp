/*
 * Turns parsed scene JSON into staged objects in two passes. The first walks the tree, making each
 * object and component and registering ids, while component fields are merely queued; the second
 * reads the queued fields, then the queued overrides, and finally runs the component checks. ctx_
 * carries the file and id scope that errors and references use, and Enter has to switch it
 * whenever work moves between the scene file and a prefab. The queues point into JSON owned by the
 * caller or by prefabs_, so they are valid just while StageJson runs. An exception on the way
 * discards what was staged.
 */
#include "platform/scene/SceneLoader.h"

#include <algorithm>
#include <fstream>
#include <optional>

#include "platform/scene/Registry.h"

namespace whittle {
namespace {
using json = nlohmann::json;

const std::vector<std::string> kObjectKeys = {"id",     "name",      "tag",        "layer",
                                              "active", "transform", "components", "children"};
const std::vector<std::string> kPlacementKeys = {"prefab",    "id",        "name",    "active",
                                                 "transform", "overrides", "children"};

// A JSON pointer one key deeper, with '~' and '/' escaped as the pointer syntax asks.
std::string Key(const std::string& at, const std::string& key) {
    std::string escaped;
    for (char c : key) escaped += c == '~' ? "~0" : c == '/' ? "~1" : std::string(1, c);
    return at + "/" + escaped;
}
std::string Index(const std::string& at, size_t i) { return at + "/" + std::to_string(i); }

// Deeper than any real scene; deeper files would overflow the stack of whoever copies them.
constexpr size_t kMaxDepth = 256;
// What one scene may expand to through its prefabs.
constexpr size_t kMaxObjects = 100000;
constexpr size_t kMaxComponents = 400000;

// Gives a missing key as a shared null, so an error can report what was found; operator[] on a
// const json needs the key to exist.
const json& Member(const json& j, const char* key) {
    static const json missing;
    auto it = j.find(key);
    return it == j.end() ? missing : *it;
}

// The pointer of the first place nested deeper than kMaxDepth, walked without recursion. Each
// frame's `child` is the one being walked in it.
std::optional<std::string> TooDeep(const json& root) {
    struct Frame {
        const json* node;
        json::const_iterator child;
        size_t index = 0;
    };
    if (!root.is_structured()) return std::nullopt;
    std::vector<Frame> path = {{&root, root.cbegin()}};
    while (!path.empty()) {
        Frame& top = path.back();
        if (top.child == top.node->cend()) {
            path.pop_back();
            if (!path.empty()) ++path.back().child, ++path.back().index;
            continue;
        }
        const json& child = *top.child;
        if (!child.is_structured()) {
            ++top.child, ++top.index;
            continue;
        }
        // The root counts as level 1, so a container on level 256 passes and one inside it is
        // refused, even an empty one. Each frame's current child then spells the path to it.
        if (path.size() >= kMaxDepth) {
            std::string at;
            for (const Frame& f : path) at = f.node->is_object() ? Key(at, f.child.key()) : Index(at, f.index);
            return at;
        }
        // May move the frames, so top must not be used after this.
        path.push_back({&child, child.cbegin()});
    }
    return std::nullopt;
}

json ReadJsonFile(const std::filesystem::path& file) {
    std::ifstream in(file);
    if (!in) throw SceneError(file.string(), "", "cannot open the file");
    json j;
    try {
        j = json::parse(in);
    } catch (const json::exception& e) {
        // Also numbers too large for a double ("number overflow parsing").
        throw SceneError(file.string(), "", std::string("not valid JSON: ") + e.what());
    }
    if (auto at = TooDeep(j))
        throw SceneError(file.string(), *at, "nested deeper than " + std::to_string(kMaxDepth) + " levels");
    return j;
}

void CheckKeys(const json& j, const std::vector<std::string>& allowed, const std::string& what, const LoadContext& ctx,
               const std::string& at) {
    for (const auto& [key, value] : j.items())
        if (std::find(allowed.begin(), allowed.end(), key) == allowed.end())
            ctx.Fail(Key(at, key), "unknown key '" + key + "' of " + what);
}
}  // namespace

// The parsed JSON is a temporary that lasts until StageJson returns, which is as long as the
// queued pointers into it are read.
std::vector<Object*> SceneLoader::Stage(const std::filesystem::path& file) {
    return StageJson(ReadJsonFile(file), file.string());
}

std::vector<Object*> SceneLoader::StageJson(const json& scene, const std::string& fileName) {
    // Repeated for callers that bring their own JSON. It throws before the try block, while
    // staged_ may still list an earlier load's objects, which must not be discarded.
    if (auto at = TooDeep(scene))
        throw SceneError(fileName, *at, "nested deeper than " + std::to_string(kMaxDepth) + " levels");
    ctx_ = LoadContext{};
    ctx_.file = fileName;
    fields_.clear();
    overrides_.clear();
    // After a successful load these objects are the caller's; left in the list, they would be
    // discarded if this load failed.
    staged_.clear();
    prefabs_.clear();
    placing_.clear();
    try {
        return StageObjects(scene);
    } catch (const SceneError&) {
        Discard();
        throw;
    } catch (const std::exception& e) {
        // Whatever a field's reader let through still names the file.
        Discard();
        throw SceneError(ctx_.file, "", e.what());
    }
}

std::vector<Object*> SceneLoader::StageObjects(const json& scene) {
    if (!scene.is_object()) ctx_.Expected("", "an object with \"objects\"", scene);
    CheckKeys(scene, {"objects"}, "a scene", ctx_, "");
    if (!scene.contains("objects") || !scene["objects"].is_array())
        ctx_.Expected("/objects", "an array of objects", Member(scene, "objects"));
    // First every object and component, so references can point anywhere in the file.
    Origin top{ctx_.file, ""};
    std::vector<Object*> roots;
    const json& objects = scene["objects"];
    for (size_t i = 0; i < objects.size(); ++i)
        roots.push_back(&CreateObject(objects[i], Index("/objects", i), nullptr, top, 1));
    // By now the ids of the whole load are registered. Overrides go second so that they win: a
    // prefab speed of 2 with an override of 3 is read as 2, then as 3.
    for (const PendingFields& p : fields_) FillComponent(p);
    for (const PendingFields& p : overrides_) FillComponent(p);
    found_.clear();
    ctx_.findInScene = [this](std::type_index key, const std::function<bool(const Component&)>& test) {
        // Each type is looked for once: a scene of many pullers needs one search for the haptics.
        auto [at, fresh] = found_.try_emplace(key, nullptr);
        // A null result is remembered too, so a type the scene lacks is not searched for again.
        // The key stands for the test, so equal keys must come with equivalent tests.
        if (fresh) at->second = FindInScene(test);
        return at->second;
    };
    // Checks wait until overrides are in, so they see final values. fields_ holds each created
    // component once, whereas overrides_ can name one twice; a failure is therefore reported at
    // the component's own place, even when an override set the value.
    for (const PendingFields& p : fields_) {
        Enter(p.origin);
        Registry::instance().TypeOf(*p.component)->Check(*p.component, SceneCheck(ctx_, p.at));
    }
    return roots;
}

// The new scene's objects come first, in creation order, parents before children. Of the objects
// already in the world, those not kept across loads are skipped, so the scene being replaced
// cannot satisfy a check.
const Component* SceneLoader::FindInScene(const std::function<bool(const Component&)>& test) const {
    for (const Object* o : staged_)
        for (const auto& c : o->components())
            if (test(*c)) return c.get();
    for (const Object* o : world_.objects())
        if (o->keptAcrossLoads())
            for (const auto& c : o->components())
                if (c->alive() && test(*c)) return c.get();
    return nullptr;
}

std::vector<Object*> SceneLoader::Load(const std::filesystem::path& file) {
    auto roots = Stage(file);
    world_.Commit(roots);
    return roots;
}

void SceneLoader::Discard() {
    world_.Discard(staged_);
    staged_.clear();
}

void SceneLoader::Enter(const Origin& origin) {
    ctx_.file = origin.file;
    ctx_.scope = origin.scope;
}

Object& SceneLoader::CreateObject(const json& j, const std::string& at, Object* parent, const Origin& origin,
                                  size_t depth) {
    Enter(origin);
    if (!j.is_object()) ctx_.Expected(at, "an object", j);
    // Counted across files, since JSON nesting is limited per file but prefabs can chain. A
    // top-level placement is depth 1, its prefab's root 2 and that root's children 3.
    if (depth > kMaxDepth)
        ctx_.Fail(at, "objects are nested deeper than " + std::to_string(kMaxDepth) +
                          " levels, through children and prefabs");
    if (j.contains("prefab")) return PlacePrefab(j, at, parent, origin, depth);
    CheckKeys(j, kObjectKeys, "an object", ctx_, at);
    std::string name = "Object";
    if (j.contains("name")) FieldCodec<std::string>::Read(j["name"], name, ctx_, Key(at, "name"));
    if (staged_.size() >= kMaxObjects)
        ctx_.Fail(at, "the scene expands to more than " + std::to_string(kMaxObjects) + " objects");
    Object& o = world_.CreateStaged(name);
    staged_.push_back(&o);
    if (parent) o.transform().SetParent(&parent->transform(), false);
    if (j.contains("id")) {
        FieldCodec<std::string>::Read(j["id"], o.sceneId, ctx_, Key(at, "id"));
        // The table key carries the scope while sceneId stays bare: "brush" placed under "lathe"
        // is registered as "lathe:brush", so two instances of one prefab do not clash.
        if (!ctx_.objectsById.emplace(origin.scope + o.sceneId, &o).second)
            ctx_.Fail(Key(at, "id"), "the id '" + o.sceneId + "' is used twice");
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
    if (j.contains("components")) AddComponents(o, j["components"], Key(at, "components"), origin);
    if (j.contains("children")) {
        const json& list = j["children"];
        if (!list.is_array()) ctx_.Expected(Key(at, "children"), "an array of objects", list);
        for (size_t i = 0; i < list.size(); ++i)
            CreateObject(list[i], Index(Key(at, "children"), i), &o, origin, depth + 1);
    }
    return o;
}

void SceneLoader::AddComponents(Object& o, const json& list, const std::string& at, const Origin& origin) {
    if (!list.is_array()) ctx_.Expected(at, "an array of components", list);
    for (size_t i = 0; i < list.size(); ++i) {
        std::string cat = Index(at, i);
        const json& cj = list[i];
        if (!cj.is_object() || !cj.contains("type") || !cj["type"].is_string())
            ctx_.Expected(cat, "a component {\"type\": ...}", cj);
        std::string typeName = cj["type"].get<std::string>();
        const ComponentType* type = Registry::instance().Find(typeName);
        if (!type) ctx_.Fail(Key(cat, "type"), "unknown component type '" + typeName + "'");
        if (!type->create) ctx_.Fail(Key(cat, "type"), "'" + typeName + "' is an abstract type");
        if (fields_.size() >= kMaxComponents)
            ctx_.Fail(cat, "the scene expands to more than " + std::to_string(kMaxComponents) + " components");
        Component& c = o.AddComponent(type->create());
        // Fields wait because a reference in them may name an object not made yet. The origin is
        // copied, since the one PlacePrefab passes down is its local.
        fields_.push_back({&c, &cj, cat, origin});
    }
}

Object& SceneLoader::PlacePrefab(const json& j, const std::string& at, Object* parent, const Origin& origin,
                                 size_t depth) {
    CheckKeys(j, kPlacementKeys, "a prefab placement", ctx_, at);
    std::filesystem::path file = ctx_.ResolveAsset(Key(at, "prefab"), j["prefab"]);
    // Required because the id prefixes the ids inside: a prefab placed as "arm" within "lathe"
    // gets the scope "lathe:arm:".
    if (!j.contains("id") || !j["id"].is_string() || j["id"].get<std::string>().empty())
        ctx_.Expected(Key(at, "id"), "an id for the placed prefab", Member(j, "id"));
    std::string id = j["id"].get<std::string>();
    // placing_ is the chain of prefabs now being built, so A placing B placing A is refused, while
    // two placements of A side by side pass because the first has been popped.
    if (std::find(placing_.begin(), placing_.end(), file) != placing_.end())
        ctx_.Fail(Key(at, "prefab"), "the prefab " + j["prefab"].get<std::string>() + " places itself");
    const json& prefab = LoadPrefab(file);
    Origin inner{file.string(), origin.scope + id + ":"};

    placing_.push_back(file);
    Object& root = CreateObject(prefab["objects"][0], "/objects/0", parent, inner, depth + 1);
    placing_.pop_back();

    // Building the prefab left ctx_ in another file and scope.
    Enter(origin);
    if (!ctx_.objectsById.emplace(origin.scope + id, &root).second)
        ctx_.Fail(Key(at, "id"), "the id '" + id + "' is used twice");
    // Replaces the id the root had in its own file; that id, if given, still finds it in the inner
    // scope.
    root.sceneId = id;
    if (j.contains("name")) FieldCodec<std::string>::Read(j["name"], root.name, ctx_, Key(at, "name"));
    if (j.contains("active")) {
        bool active = true;
        FieldCodec<bool>::Read(j["active"], active, ctx_, Key(at, "active"));
        root.SetActive(active);
    }
    // Keys the placement leaves out keep the prefab's values, so giving a position alone preserves
    // its rotation and scale.
    if (j.contains("transform")) ReadTransform(root, j["transform"], Key(at, "transform"));
    // Must follow the prefab's creation, since targets are looked up immediately although their
    // values are read later.
    if (j.contains("overrides")) ReadOverrides(j["overrides"], Key(at, "overrides"), origin, inner.scope);
    if (j.contains("children")) {
        const json& list = j["children"];
        if (!list.is_array()) ctx_.Expected(Key(at, "children"), "an array of objects", list);
        // These use the placing file's origin: under a prefab placed as "lathe" in the scene file,
        // a child "cup" is registered as "cup", not "lathe:cup".
        for (size_t i = 0; i < list.size(); ++i)
            CreateObject(list[i], Index(Key(at, "children"), i), &root, origin, depth + 1);
    }
    return root;
}

// Read once per load: a prefab placed many times shares its one copy.
const json& SceneLoader::LoadPrefab(const std::filesystem::path& file) {
    if (auto known = prefabs_.find(file); known != prefabs_.end()) return known->second;
    // Queued fields point into this entry; std::map keeps it in place while further prefabs are
    // added.
    const json& prefab = prefabs_.emplace(file, ReadJsonFile(file)).first->second;
    LoadContext inFile;
    inFile.file = file.string();
    if (!prefab.is_object()) inFile.Expected("", "a prefab {\"objects\": [one root object]}", prefab);
    CheckKeys(prefab, {"objects"}, "a prefab", inFile, "");
    if (!prefab.contains("objects") || !prefab["objects"].is_array() || prefab["objects"].size() != 1)
        inFile.Expected("/objects", "an array of one root object", Member(prefab, "objects"));
    return prefab;
}

void SceneLoader::ReadOverrides(const json& overrides, const std::string& at, const Origin& placing,
                                const std::string& innerScope) {
    if (!overrides.is_object()) ctx_.Expected(at, "an object of \"id/Type\": {fields}", overrides);
    for (const auto& [target, fields] : overrides.items()) {
        std::string oat = Key(at, target);
        if (!fields.is_object()) ctx_.Expected(oat, "an object of fields", fields);
        // The prefab's own ids, seen from inside it; the scope is switched, not the id table copied.
        ctx_.scope = innerScope;
        // "brush/BrushController" is looked up as "#brush/BrushController" with the type
        // "BrushController". Without a slash find gives npos, and npos + 1 wraps to 0, so the
        // whole target is the type.
        Component& c = ctx_.ResolveComponent(oat, "#" + target, target.substr(target.find('/') + 1));
        ctx_.scope = placing.scope;
        // Queued with the placing origin, so references in the values are resolved from the
        // placing file. With nested prefabs the inner placement queues first, so the outer one's
        // value wins.
        overrides_.push_back({&c, &fields, oat, placing});
    }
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

// The JSON library hands out keys in sorted order, not file order, so a field's reader cannot
// count on another field being read before it.
void SceneLoader::FillComponent(const PendingFields& p) {
    Enter(p.origin);
    const ComponentType* type = Registry::instance().TypeOf(*p.component);
    for (const auto& [key, value] : p.fields->items()) {
        if (key == "type") continue;
        if (key == "enabled") {
            bool enabled = true;
            FieldCodec<bool>::Read(value, enabled, ctx_, Key(p.at, key));
            p.component->SetEnabled(enabled);
            continue;
        }
        const FieldInfo* field = type->FindField(key);
        if (!field) ctx_.Fail(Key(p.at, key), "unknown field '" + key + "' of " + type->name);
        field->read(*p.component, value, ctx_, Key(p.at, key));
    }
}

void SceneLoader::CheckName(const std::vector<std::string>& allowed, const std::string& kind, const json& value,
                            const std::string& at) {
    if (!value.is_string()) ctx_.Expected(at, "a " + kind + " name", value);
    // A loader made without names accepts any string here.
    if (allowed.empty()) return;
    std::string name = value.get<std::string>();
    if (std::find(allowed.begin(), allowed.end(), name) == allowed.end())
        ctx_.Fail(at, "the " + kind + " '" + name + "' is not in the build's list of " + kind + "s");
}

}  // namespace whittle
