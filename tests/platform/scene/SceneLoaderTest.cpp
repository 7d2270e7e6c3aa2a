/*
 * Checks how JSON scenes become objects in a test world, how a failed load is reported, and how
 * objects and prefabs are copied. A scene is built as JSON, staged by SceneLoader, and then
 * committed to the world; a bad scene throws SceneError from staging, so the commit is not
 * reached. The probe component gives the loader fields to fill, and the tests read those fields
 * back through the returned roots. The second half repeats this with prefab files read from a
 * fixture folder.
 */
#include "platform/scene/Instantiate.h"
#include "platform/scene/Registry.h"
#include "platform/scene/SceneLoader.h"
#include "support/TestWorld.h"

namespace whittle::test {

// A component with one field of each kind the loader reads.
class LoaderProbe : public Component {
public:
    int count = 0;
    float speed = 0;
    std::vector<float> times;
    Ref<Object> target;
    Ref<LoaderProbe> peer;
    std::vector<Ref<Object>> list;
    std::shared_ptr<Texture> picture;
    // Not registered below, so a scene cannot set it; a true value proves that Awake ran.
    bool awoke = false;
    void Awake() override { awoke = true; }
};

// The strings are the keys a scene file uses, and a key outside this list is refused as an unknown
// field. The component's own name is what "type" and references such as "#a/LoaderProbe" spell
// out.
WHITTLE_COMPONENT(LoaderProbe) {
    type.Field("count", &LoaderProbe::count)
        .Field("speed", &LoaderProbe::speed)
        .Field("times", &LoaderProbe::times)
        .Field("target", &LoaderProbe::target)
        .Field("peer", &LoaderProbe::peer)
        .Field("list", &LoaderProbe::list)
        .Field("picture", &LoaderProbe::picture);
}

namespace {

using json = nlohmann::json;

class Loader : public TestWorld {
protected:
    // Staging builds and checks the objects, and Commit runs only if staging returned. The roots
    // come back in file order without their children, so Scene gives A at 0 and B at 1, while C is
    // reached through B.
    std::vector<Object*> Load(const json& scene) {
        // The first list holds the allowed tags and the second the allowed layers; Scene needs
        // "Fruit" to be among the tags.
        SceneLoader loader(world(), {{"Untagged", "Fruit"}, {"Default"}});
        auto roots = loader.StageJson(scene, "level.json");
        world().Commit(roots);
        return roots;
    }
    // Nested braces follow the nlohmann rule: a list made up of pairs that start with a string
    // becomes an object, and other lists become arrays. The component goes on object a, at
    // /objects/0/components/0, the place the error messages name.
    static json Scene(json component) {
        return {{"objects",
                 {{{"id", "a"}, {"name", "A"}, {"components", {component}}},
                  {{"id", "b"}, {"name", "B"}, {"tag", "Fruit"}, {"children", {{{"id", "c"}, {"name", "C"}}}}}}}};
    }
};

TEST_F(Loader, ReadsFieldsAndResolvesReferencesAnywhereInTheFile) {
    // "#c" names a child that comes later in the file, and "#a/LoaderProbe" names the component
    // being loaded, so references cannot be resolved while reading straight through.
    auto roots = Load(Scene({{"type", "LoaderProbe"},
                             {"count", 3},
                             {"speed", 1.5},
                             {"times", {0.5, 2}},
                             {"target", "#c"},
                             {"peer", "#a/LoaderProbe"},
                             {"list", {"#b", "#c", nullptr}}}));
    auto* probe = roots[0]->Get<LoaderProbe>();
    ASSERT_NE(probe, nullptr);
    EXPECT_TRUE(probe->awoke);
    EXPECT_EQ(probe->count, 3);
    EXPECT_EQ(probe->times, (std::vector<float>{0.5f, 2}));
    EXPECT_EQ(probe->target->name, "C");
    EXPECT_EQ(probe->peer.get(), probe);
    // A null entry keeps its slot as a dead reference, so the indices of the others do not shift.
    EXPECT_EQ(probe->list.size(), 3u);
    EXPECT_FALSE(probe->list[2].alive());
    EXPECT_EQ(roots[1]->tag, "Fruit");
}

TEST_F(Loader, ABadFileNamesThePlaceAndLeavesNothingLoaded) {
    struct Case {
        json component;
        std::string message;
    };
    // The message is the text after the file name. Indices in the place count from zero: in {1,
    // true} the 1 is accepted and the error points at times/1.
    std::vector<Case> cases = {
        {{{"type", "Nope"}}, "at /objects/0/components/0/type: unknown component type 'Nope'"},
        {{{"type", "LoaderProbe"}, {"colour", 1}},
         "at /objects/0/components/0/colour: unknown field 'colour' of LoaderProbe"},
        {{{"type", "LoaderProbe"}, {"count", "three"}},
         "at /objects/0/components/0/count: expected a whole number, found the text \"three\""},
        {{{"type", "LoaderProbe"}, {"times", {1, true}}},
         "at /objects/0/components/0/times/1: expected a number, found true"},
        {{{"type", "LoaderProbe"}, {"target", "#missing"}},
         "at /objects/0/components/0/target: no object has the id 'missing'"},
        {{{"type", "LoaderProbe"}, {"peer", "#b/LoaderProbe"}},
         "at /objects/0/components/0/peer: the object 'b' has no LoaderProbe"},
        {{{"type", "LoaderProbe"}, {"picture", "../settings.json"}},
         "at /objects/0/components/0/picture: the asset path \"../settings.json\" leaves assets/"},
        {{{"type", "LoaderProbe"}, {"picture", "/etc/passwd"}},
         "at /objects/0/components/0/picture: the asset path \"/etc/passwd\" must be relative to assets/"},
    };
    for (const Case& c : cases) {
        size_t before = world().objects().size();
        try {
            Load(Scene(c.component));
            ADD_FAILURE() << "loaded: " << c.component.dump();
        } catch (const SceneError& e) {
            // Compares the whole text, including the name that was handed to StageJson.
            EXPECT_EQ(std::string(e.what()), "level.json: " + c.message);
        }
        EXPECT_EQ(world().objects().size(), before) << c.message;
        // Looks again after a step, so that an object which turned up late would be noticed too.
        Step();
        EXPECT_EQ(world().Find("A"), nullptr);
    }
}

TEST_F(Loader, TagsAndLayersMustBeInTheBuildLists) {
    // "Knife" and "Parts" are absent from the lists that Load hands to the loader, and the rest of
    // both scenes is plain.
    json scene = {{"objects", {{{"id", "x"}, {"tag", "Knife"}}}}};
    EXPECT_THROW(Load(scene), SceneError);
    json layer = {{"objects", {{{"id", "x"}, {"layer", "Parts"}}}}};
    EXPECT_THROW(Load(layer), SceneError);
}

TEST_F(Loader, InstantiateCopiesChildrenComponentsAndFieldsWithReferencesIntoTheCopy) {
    auto roots = Load(Scene({{"type", "LoaderProbe"}, {"count", 7}, {"target", "#b"}}));
    Object& b = *roots[1];
    // The scene's own probe sits on a; this second one is added to b, the object to be copied, so
    // that one reference can point into the copied tree and one out of it.
    auto& probe = b.Add<LoaderProbe>();
    probe.target = b.transform().GetChild(0)->object();  // inside the copied tree
    probe.peer = roots[0]->Get<LoaderProbe>();           // outside it
    Object& copy = Instantiate(b, vec3(1, 2, 3), Math::Euler(0, 90, 0));
    auto* copied = copy.Get<LoaderProbe>();
    ASSERT_NE(copied, nullptr);
    EXPECT_TRUE(copied->awoke);
    ASSERT_EQ(copy.transform().childCount(), 1);
    // Compares addresses, because the original child and its copy are told apart by identity. A
    // reference into the tree must move to the copy, while the outside one below must stay as it
    // was.
    EXPECT_EQ(copied->target.get(), &copy.transform().GetChild(0)->object());
    EXPECT_EQ(copied->peer.get(), roots[0]->Get<LoaderProbe>());
    EXPECT_EQ(copy.transform().position(), vec3(1, 2, 3));
    EXPECT_EQ(copy.tag, "Fruit");
    EXPECT_EQ(copy.transform().parent(), nullptr);
}

}  // namespace
}  // namespace whittle::test

namespace whittle::test {
namespace {

// Two placements of one prefab in a scene of the prefab fixture folder.
class Prefabs : public TestWorld {
protected:
    void SetUp() override {
        TestWorld::SetUp();
        // Set after the base SetUp. Prefab paths are relative to this folder, so
        // "prefabs/station.json" is the file prefabs/prefabs/station.json under the fixtures.
        Paths::SetAssetDir(std::filesystem::path(WHITTLE_TEST_FIXTURES) / "prefabs");
    }
    std::vector<Object*> Load(const json& scene) {
        // The loader is a temporary that is gone before Commit, so the staged objects must not
        // depend on it.
        auto roots = SceneLoader(world()).StageJson(scene, "level.json");
        world().Commit(roots);
        return roots;
    }
    // Keys in extra replace the defaults: passing a "prefab" of "prefabs/loop.json" keeps the id
    // but swaps the station for that file.
    static json Placement(const std::string& id, json extra = json::object()) {
        json p = {{"prefab", "prefabs/station.json"}, {"id", id}};
        p.update(extra);
        return p;
    }
    // Returns an empty text when the scene loads, which then fails the caller's search for a
    // message. Exceptions of other types pass through and fail the test.
    std::string LoadError(const json& scene) {
        try {
            Load(scene);
        } catch (const SceneError& e) {
            return e.what();
        }
        return "";
    }
};

TEST_F(Prefabs, EachPlacementGetsItsOwnObjectsPoseAndOverrides) {
    // "#b:root/LoaderProbe" reads as placement b, then the object root inside its prefab, then the
    // component. It also points forward, as b is placed after a.
    json scene = {
        {"objects",
         {{{"id", "floor"}, {"name", "Floor"}},
          Placement("a", {{"transform", {{"position", {5, 0, 0}}}},
                          {"overrides", {{"root/LoaderProbe", {{"count", 5}, {"peer", "#b:root/LoaderProbe"}}}}}}),
          Placement("b", {{"name", "Second station"}})}}};
    auto roots = Load(scene);
    ASSERT_EQ(roots.size(), 3u);
    Object& a = *roots[1];
    Object& b = *roots[2];
    auto* pa = a.Get<LoaderProbe>();
    auto* pb = b.Get<LoaderProbe>();
    EXPECT_EQ(pa->count, 5);
    // The override on a must not leak into b, which keeps the count from the prefab file.
    EXPECT_EQ(pb->count, 1);
    EXPECT_EQ(pa->peer.get(), pb);
    EXPECT_EQ(pa->target->transform().parent(), &a.transform());  // its own tip, not b's
    EXPECT_EQ(pb->target->transform().parent(), &b.transform());
    EXPECT_EQ(pa->list[1]->name, "Floor");  // ids of the placing file are seen from inside
    // The placement moved the root to (5, 0, 0), and the tip ends up one unit above it in world
    // space.
    EXPECT_EQ(pa->target->transform().position(), vec3(5, 1, 0));
    EXPECT_EQ(b.name, "Second station");
}

TEST_F(Prefabs, BadPlacementsNameTheirFileAndPlace) {
    struct Case {
        json placement;
        std::string message;
    };
    // The floor is object 0, so faults of the placement are at /objects/1, while faults inside a
    // prefab name that prefab's own file and place. Places are JSON Pointers, in which a slash
    // within a key is written ~1: the key "nope/LoaderProbe" shows as nope~1LoaderProbe.
    std::vector<Case> cases = {
        {Placement("a", {{"prefab", "prefabs/missing.json"}}), "prefabs/missing.json: at /: cannot open the file"},
        {Placement("a", {{"prefab", "prefabs/loop.json"}}),
         "at /objects/0/prefab: the prefab prefabs/loop.json places itself"},
        {Placement("a", {{"prefab", "prefabs/broken.json"}}),
         "broken.json: at /objects/0/components/0/count: expected a whole number, found the text \"many\""},
        {Placement("a", {{"prefab", "../flow/build.json"}}), "level.json: at /objects/1/prefab: the asset path"},
        {Placement("a", {{"overrides", {{"nope/LoaderProbe", {{"count", 2}}}}}}),
         "level.json: at /objects/1/overrides/nope~1LoaderProbe: no object has the id 'nope'"},
        {Placement("a", {{"overrides", {{"root/LoaderProbe", {{"count", 2.5}}}}}}),
         "level.json: at /objects/1/overrides/root~1LoaderProbe/count: expected a whole number"},
        {Placement(""), "level.json: at /objects/1/id: expected an id for the placed prefab"},
    };
    for (const Case& c : cases) {
        json scene = {{"objects", {{{"id", "floor"}}, c.placement}}};
        std::string error = LoadError(scene);
        EXPECT_NE(error.find(c.message), std::string::npos) << error;
        // Nothing was loaded before, so zero also means that the valid floor object was not left
        // behind.
        EXPECT_EQ(world().objects().size(), 0u) << error;
    }
}

}  // namespace
}  // namespace whittle::test
