/*
 * Checks that interface components can be described in scene JSON and that a bad value is reported
 * with its place. Load builds a scene with a fixed scroll strip and one label whose component the
 * test supplies, stages it, and only then commits it to the world. A loading error is thrown
 * before the commit, so the world stays empty.
 */
#include <gtest/gtest.h>

#include "platform/scene/SceneError.h"
#include "platform/scene/SceneLoader.h"
#include "platform/ui/HorizontalLayoutGroup.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "support/TestWorld.h"

namespace whittle::test {
namespace {

using json = nlohmann::json;

class UIComponentsTest : public TestWorld {
protected:
    std::vector<Object*> Load(const json& label) {
        // The strip refers to its content by id before that object appears in the JSON, so
        // references have to be resolved across the whole scene.
        json strip = {
            {"id", "strip"},
            {"name", "Strip"},
            {"components",
             {{{"type", "RectTransform"}},
              {{"type", "ScrollRect"}, {"content", "#content/RectTransform"}, {"viewport", "#strip/RectTransform"}}}},
            {"children",
             {{{"id", "content"},
               {"name", "Content"},
               {"components",
                {{{"type", "RectTransform"}},
                 {{"type", "HorizontalLayoutGroup"}, {"spacing", 8}, {"paddingLeft", 12}, {"childWidth", 90}}}}}}}};
        // The strip is object 0 and the label object 1, which is also their order in the returned
        // roots.
        json scene = {{"objects", {strip, {{"id", "label"}, {"name", "Label"}, {"components", {label}}}}}};
        SceneLoader loader(world());
        auto roots = loader.StageJson(scene, "ui.json");
        world().Commit(roots);
        return roots;
    }
};

TEST_F(UIComponentsTest, SceneFilesNameTheInterfaceComponentsAndTheirFields) {
    auto roots =
        Load({{"type", "Text"}, {"text", "Level 2"}, {"fontSize", 40}, {"alignment", "Right"}, {"bold", true}});
    auto* scroll = roots[0]->Get<ScrollRect>();
    ASSERT_NE(scroll, nullptr);
    EXPECT_EQ(scroll->content->object().name, "Content");
    EXPECT_EQ(scroll->viewport->object().name, "Strip");
    // Not set in the JSON, so this is the default value.
    EXPECT_TRUE(scroll->horizontal);
    auto* row = scroll->content->object().Get<HorizontalLayoutGroup>();
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->childWidth, 90);
    auto* text = roots[1]->Get<Text>();
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->text, "Level 2");
    EXPECT_EQ(text->fontSize, 40);
    EXPECT_EQ(text->alignment, TextAlignment::Right);
    EXPECT_TRUE(text->bold);
}

TEST_F(UIComponentsTest, AnUnknownAlignmentNamesThePlaceAndTheChoices) {
    try {
        Load({{"type", "Text"}, {"alignment", "Middle"}});
        FAIL() << "the scene loaded";
    } catch (const SceneError& e) {
        EXPECT_EQ(e.file, "ui.json");
        // Object 1 is the label and component 0 its only component, so the path leads to the exact
        // field.
        EXPECT_EQ(e.pointer, "/objects/1/components/0/alignment");
        EXPECT_NE(e.problem.find("\"Left\", \"Center\", \"Right\""), std::string::npos) << e.problem;
    }
    EXPECT_TRUE(world().roots().empty());
}

}  // namespace
}  // namespace whittle::test
