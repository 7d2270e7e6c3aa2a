/*
 * Covers how a stored level number selects one of several scene variants. The arithmetic is tested
 * on its own first, then level scene 1 is loaded with different stored levels to see which variant
 * is active and holds the singletons. A small hand-built scene checks the configurations that the
 * loader refuses. The stored "Level" must be set before a load, since the choice is made from it
 * then.
 */
#include <climits>

#include "flow/Manager.h"
#include "flow/ProgressManager.h"
#include "flow/VariantPicker.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/SceneError.h"
#include "platform/scene/SceneLoader.h"
#include "platform/settings/Settings.h"
#include "support/SceneJson.h"
#include "support/SceneLoadError.h"
#include "support/TestWorld.h"
#include "table/InventoryManager.h"

namespace whittle::test {
namespace {

using json = nlohmann::json;

// The variant is level - 1 modulo the count, brought into 0 to count - 1 for negative numbers as
// well. Level 4 of 3 gives 3 mod 3 = 0, and level 0 gives -1, which wraps to 2. INT_MIN is listed
// because level - 1 does not fit an int there: -2147483649 is a multiple of 3, giving 0, and lies
// 4 above a multiple of 7, giving 4.
TEST(VariantFor, EveryStoredLevelCountPicksAVariantInTurn) {
    struct Case {
        int level;
        size_t count, variant;
    };
    for (const Case& c : std::vector<Case>{{1, 3, 0},
                                           {2, 3, 1},
                                           {3, 3, 2},
                                           {4, 3, 0},
                                           {7, 3, 0},
                                           {0, 3, 2},
                                           {-1, 3, 1},
                                           {INT_MAX, 3, 0},
                                           {INT_MIN, 3, 0},
                                           {INT_MIN, 7, 4},
                                           {5, 1, 0}})
        EXPECT_EQ(VariantPicker::VariantFor(c.level, c.count), c.variant) << c.level << " of " << c.count;
}

// Climbs from the object through its parents; an object counts as within itself.
bool Within(const Object& o, const Object& root) {
    for (const Transform* t = &o.transform(); t; t = t->parent())
        if (&t->object() == &root) return true;
    return false;
}

// Level scene 1 as the game loads it, with "Level" stored as the launch scene leaves it.
class LevelVariants : public TestWorld {
protected:
    void Load(int level) {
        Settings::SetInt("Level", level);
        world().Commit(SceneLoader(world()).Stage(Paths::assetDir() / "scenes/level1.json"));
    }
    // Takes the roots whose id begins with "variant", except the one called exactly "variants".
    // The tests use the position in this list as the variant number.
    std::vector<Object*> Variants() {
        std::vector<Object*> variants;
        for (Object* root : world().roots())
            if (root->sceneId.rfind("variant", 0) == 0 && root->sceneId != "variants") variants.push_back(root);
        return variants;
    }
    // The colour of the food that a variant brings to the knife.
    static std::string KnifeFoodColour(Object& variant) {
        // The same id is looked up below each variant, so the search has to stay inside the given
        // root. The three colour channels are joined as text, which lets the test compare them as
        // one value.
        for (Object* o : Descendants(variant))
            if (o->sceneId == "cucumber0") {
                Color c = o->Get<MeshRenderer>()->sharedMaterials.at(0)->color();
                return std::to_string(c.x) + " " + std::to_string(c.y) + " " + std::to_string(c.z);
            }
        throw std::logic_error("no knife food in " + variant.name);
    }
    // Lists the root first and then its descendants level by level. The list grows while it is
    // walked, so the outer loop uses an index: push_back may move the storage and would invalidate
    // an iterator.
    static std::vector<Object*> Descendants(Object& root) {
        std::vector<Object*> all{&root};
        for (size_t i = 0; i < all.size(); ++i)
            for (Transform* child : all[i]->transform().children()) all.push_back(&child->object());
        return all;
    }
};

TEST_F(LevelVariants, LevelsOneToFourShowTheFirstSecondThirdAndFirstVariant) {
    for (auto [level, shown] : std::vector<std::pair<int, size_t>>{{1, 0}, {2, 1}, {3, 2}, {4, 0}}) {
        Load(level);
        std::vector<Object*> variants = Variants();
        // Fatal, because variants[shown] is indexed below.
        ASSERT_EQ(variants.size(), 3u);
        for (size_t k = 0; k < variants.size(); ++k)
            EXPECT_EQ(variants[k]->activeSelf(), k == shown) << "level " << level << ", variant " << k + 1;
        // Only the shown variant woke: its sequencer, progress bar and strip hold the singletons.
        for (Object* singletonObject : {&Manager::singleton->object(), &ProgressManager::singleton->object(),
                                        &InventoryManager::singleton->object()})
            EXPECT_TRUE(Within(*singletonObject, *variants[shown])) << "level " << level;
        // Clears this level away before the next pass, which again expects exactly three variant
        // roots.
        for (Object* root : world().roots()) Destroy(*root);
        Step();
    }
}

TEST_F(LevelVariants, EachVariantBringsItsOwnFood) {
    Load(1);
    std::vector<Object*> variants = Variants();
    ASSERT_EQ(variants.size(), 3u);
    std::string first = KnifeFoodColour(*variants[0]), second = KnifeFoodColour(*variants[1]);
    std::string third = KnifeFoodColour(*variants[2]);
    EXPECT_NE(first, second);
    EXPECT_NE(second, third);
    // The first two checks do not rule out that the first and third are alike, so this pair needs
    // its own.
    EXPECT_NE(first, third);
}

class VariantPickerScene : public TestWorld {
protected:
    std::string LoadError(const json& scene) { return SceneLoadError(world(), scene, "level.json"); }
    // The picker is root 0, "a" root 1 and "b" root 2, which is the order the root index in the
    // test relies on. `firstActive` is the state "a" has in the file, before the picker acts.
    static json Scene(json variants, bool firstActive) {
        return {{"objects",
                 {{{"id", "picker"}, {"components", {{{"type", "VariantPicker"}, {"variants", variants}}}}},
                  {{"id", "a"}, {"active", firstActive}},
                  {{"id", "b"}, {"active", false}}}}};
    }
};

TEST_F(VariantPickerScene, AVariantSwitchedOnInTheFileOrNoVariantIsRefused) {
    EXPECT_EQ(LoadError(Scene({"#a", "#b"}, true)),
              "level.json: at /objects/0/components/0/variants/0: the variant must be switched off in the scene");
    EXPECT_EQ(LoadError(Scene(json::array(), false)),
              "level.json: at /objects/0/components/0/variants: needs at least one variant");
    EXPECT_EQ(LoadError(Scene({"#a", "#b"}, false)), "");
    EXPECT_TRUE(world().roots().at(1)->activeSelf());  // nothing stored yet: level 1, the first variant
}

}  // namespace
}  // namespace whittle::test
