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
    bool awoke = false;
    void Awake() override { awoke = true; }
};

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
    std::vector<Object*> Load(const json& scene) {
        SceneLoader loader(world(), {{"Untagged", "Fruit"}, {"Default"}});
        auto roots = loader.StageJson(scene, "level.json");
        world().Commit(roots);
        return roots;
    }
    static json Scene(json component) {
        return {{"objects",
                 {{{"id", "a"}, {"name", "A"}, {"components", {component}}},
                  {{"id", "b"}, {"name", "B"}, {"tag", "Fruit"}, {"children", {{{"id", "c"}, {"name", "C"}}}}}}}};
    }
};

TEST_F(Loader, ReadsFieldsAndResolvesReferencesAnywhereInTheFile) {
    auto roots = Load(Scene({{"type", "LoaderProbe"}, {"count", 3}, {"speed", 1.5}, {"times", {0.5, 2}},
                             {"target", "#c"}, {"peer", "#a/LoaderProbe"}, {"list", {"#b", "#c", nullptr}}}));
    auto* probe = roots[0]->Get<LoaderProbe>();
    ASSERT_NE(probe, nullptr);
    EXPECT_TRUE(probe->awoke);
    EXPECT_EQ(probe->count, 3);
    EXPECT_EQ(probe->times, (std::vector<float>{0.5f, 2}));
    EXPECT_EQ(probe->target->name, "C");
    EXPECT_EQ(probe->peer.get(), probe);
    EXPECT_EQ(probe->list.size(), 3u);
    EXPECT_FALSE(probe->list[2].alive());
    EXPECT_EQ(roots[1]->tag, "Fruit");
}

TEST_F(Loader, ABadFileNamesThePlaceAndLeavesNothingLoaded) {
    struct Case {
        json component;
        std::string message;
    };
    std::vector<Case> cases = {
        {{{"type", "Nope"}}, "at /objects/0/components/0/type: unknown component type 'Nope'"},
        {{{"type", "LoaderProbe"}, {"colour", 1}}, "at /objects/0/components/0/colour: unknown field 'colour' of LoaderProbe"},
        {{{"type", "LoaderProbe"}, {"count", "three"}},
         "at /objects/0/components/0/count: expected a whole number, found the text \"three\""},
        {{{"type", "LoaderProbe"}, {"times", {1, true}}}, "at /objects/0/components/0/times/1: expected a number, found true"},
        {{{"type", "LoaderProbe"}, {"target", "#missing"}}, "at /objects/0/components/0/target: no object has the id 'missing'"},
        {{{"type", "LoaderProbe"}, {"peer", "#b/LoaderProbe"}}, "at /objects/0/components/0/peer: the object 'b' has no LoaderProbe"},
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
            EXPECT_EQ(std::string(e.what()), "level.json: " + c.message);
        }
        EXPECT_EQ(world().objects().size(), before) << c.message;
        Step();
        EXPECT_EQ(world().Find("A"), nullptr);
    }
}

TEST_F(Loader, TagsAndLayersMustBeInTheBuildLists) {
    json scene = {{"objects", {{{"id", "x"}, {"tag", "Knife"}}}}};
    EXPECT_THROW(Load(scene), SceneError);
    json layer = {{"objects", {{{"id", "x"}, {"layer", "Parts"}}}}};
    EXPECT_THROW(Load(layer), SceneError);
}

TEST_F(Loader, InstantiateCopiesChildrenComponentsAndFieldsWithReferencesIntoTheCopy) {
    auto roots = Load(Scene({{"type", "LoaderProbe"}, {"count", 7}, {"target", "#b"}}));
    Object& b = *roots[1];
    auto& probe = b.Add<LoaderProbe>();
    probe.target = b.transform().GetChild(0)->object();  // inside the copied tree
    probe.peer = roots[0]->Get<LoaderProbe>();           // outside it
    Object& copy = Instantiate(b, vec3(1, 2, 3), Math::Euler(0, 90, 0));
    auto* copied = copy.Get<LoaderProbe>();
    ASSERT_NE(copied, nullptr);
    EXPECT_TRUE(copied->awoke);
    ASSERT_EQ(copy.transform().childCount(), 1);
    EXPECT_EQ(copied->target.get(), &copy.transform().GetChild(0)->object());
    EXPECT_EQ(copied->peer.get(), roots[0]->Get<LoaderProbe>());
    EXPECT_EQ(copy.transform().position(), vec3(1, 2, 3));
    EXPECT_EQ(copy.tag, "Fruit");
    EXPECT_EQ(copy.transform().parent(), nullptr);
}

}  // namespace
}  // namespace whittle::test
