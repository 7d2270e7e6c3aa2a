/*
 * Checks that a customer figure is built from simple pieces and connected to the animator that
 * moves it. The figure is made in four ways: by a direct build, by a component added to an object,
 * from scene data, and by copying an existing customer. After each, the same helper confirms that
 * the animator's references point at the limbs below that very root. Sizes are checked as
 * fractions of the look's height, so they hold for figures of different heights.
 */
#include "flow/CustomerBody.h"
#include "flow/CustomerFigure.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "flow/FigureAnimator.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/Instantiate.h"
#include "platform/scene/SceneLoader.h"

namespace whittle {
namespace {

constexpr double kFigureFrame = 1.0 / 60;

// Searches depth first and returns the first match, or null if there is none. The root itself is
// not compared.
Object* FindBelow(Object& root, const std::string& name) {
    for (Transform* child : root.transform().children()) {
        if (child->object().name == name) return &child->object();
        if (Object* found = FindBelow(child->object(), name)) return found;
    }
    return nullptr;
}

// Counts matches at every depth below the root, so a second figure nested inside the first would
// be found as well.
int CountBelow(Object& root, const std::string& name) {
    int n = 0;
    for (Transform* child : root.transform().children())
        n += (child->object().name == name) + CountBelow(child->object(), name);
    return n;
}

// A missing piece gives a colour of -1, which no look here uses, so a colour comparison fails
// instead of following a null pointer.
Color ColorOf(Object& root, const std::string& piece) {
    Object* o = FindBelow(root, piece);
    return o ? o->Get<MeshRenderer>()->sharedMaterials.at(0)->color() : Color(-1);
}

class CustomerFigureTest : public ::testing::Test {
protected:
    // Time and the random sequence are shared by the whole process, so both are reset to keep one
    // test from affecting the next.
    void SetUp() override {
        Time::Reset();
        Random::Seed(1);
        look.shirt = Color(0.1f, 0.6f, 0.2f, 1);
        look.skin = Color(0.7f, 0.5f, 0.4f, 1);
        look.hair = Color(0.9f, 0.8f, 0.3f, 1);
        look.height = 2;
    }

    // Checks that there is exactly one animator and that each of its references is the object
    // found by name below this root. A reference into another figure fails even if that limb has
    // the right name.
    void ExpectWired(Object& root) {
        FigureAnimator* animator = root.Get<FigureAnimator>();
        ASSERT_NE(animator, nullptr);
        EXPECT_EQ(root.GetAll<FigureAnimator>().size(), 1u);
        const std::pair<const Ref<Object>*, const char*> wiring[] = {
            {&animator->body, "Body"},         {&animator->head, "Head"},       {&animator->leftArm, "LeftArm"},
            {&animator->rightArm, "RightArm"}, {&animator->leftLeg, "LeftLeg"}, {&animator->rightLeg, "RightLeg"}};
        for (const auto& [ref, name] : wiring) {
            ASSERT_TRUE(ref->alive()) << name;
            EXPECT_EQ(ref->get(), FindBelow(root, name)) << name;
        }
    }

    World world;
    CustomerLook look;
};

TEST_F(CustomerFigureTest, BuildsAPersonWithLimbsPivotingAtShouldersAndHips) {
    Object& root = CustomerFigure::Build(world, look);
    ExpectWired(root);
    FigureAnimator& animator = *root.Get<FigureAnimator>();

    EXPECT_EQ(animator.head->transform().parent(), &animator.body->transform());
    EXPECT_EQ(animator.leftArm->transform().parent(), &animator.body->transform());
    for (Object* leg : {animator.leftLeg.get(), animator.rightLeg.get()}) {
        // With a height of 2 the hip lies at 0.47 * 2 = 0.94. The pivot has to be there, because
        // the leg turns about its own origin.
        EXPECT_NEAR(leg->transform().position().y, 0.47f * look.height, 1e-5f);  // the hip
        EXPECT_EQ(leg->Get<MeshFilter>(), nullptr);  // the pivot carries the mesh as a child
    }
    EXPECT_LT(animator.leftArm->transform().position().x, 0);
    EXPECT_GT(animator.rightArm->transform().position().x, 0);
    EXPECT_LT(animator.leftLeg->transform().position().x, 0);
    // The centre of the face lies 0.09 of the height below the top: 1.82 + 0.18 = 2.
    EXPECT_NEAR(FindBelow(root, "Face")->transform().position().y + 0.09f * look.height, look.height, 1e-4f);

    EXPECT_EQ(ColorOf(root, "Torso"), look.shirt);
    EXPECT_EQ(ColorOf(root, "LeftSleeve"), look.shirt);
    EXPECT_EQ(ColorOf(root, "Face"), look.skin);
    EXPECT_EQ(ColorOf(root, "Hair"), look.hair);
    for (const char* eye : {"LeftEye", "RightEye"}) {
        Color c = ColorOf(root, eye);
        // The three channels together stay below 0.5, so the eyes are dark whatever the skin
        // colour is.
        EXPECT_LT(c.x + c.y + c.z, 0.5f) << eye;
        EXPECT_GT(FindBelow(root, eye)->transform().localPosition().z, 0) << "eyes on the front";
    }
    for (const char* piece : {"Torso", "Apron", "Face", "Hair", "LeftHand", "RightSleeve", "LeftLegMesh"}) {
        Object* o = FindBelow(root, piece);
        ASSERT_NE(o, nullptr) << piece;
        EXPECT_FALSE(o->Get<MeshFilter>()->sharedMesh->vertices.empty()) << piece;
    }
}

TEST_F(CustomerFigureTest, TheBuiltFigureWalks) {
    Object& root = CustomerFigure::Build(world, look);
    FigureAnimator& animator = *root.Get<FigureAnimator>();
    // The rest pose is read before the first step, so the later angle is measured from the figure
    // as it was built.
    quat rest = animator.leftLeg->transform().localRotation();
    world.Step(kFigureFrame);
    animator.SetBool("Walk", true);
    // Twenty frames are a third of a second, in which the leg must have swung more than 5 degrees
    // from its rest pose.
    for (int i = 0; i < 20; ++i) world.Step(kFigureFrame);
    EXPECT_GT(Math::Angle(animator.leftLeg->transform().localRotation(), rest), 5);
}

TEST_F(CustomerFigureTest, ACustomerBodyDressesItsObjectAndUsesItsAnimator) {
    for (bool hasAnimator : {false, true}) {
        Object& person = world.CreateObject("Person");
        // In the second round the object has an animator before the body is added. The body must
        // wire that one instead of adding its own, which would leave two.
        FigureAnimator* own = hasAnimator ? &person.Add<FigureAnimator>() : nullptr;
        person.Add<CustomerBody>();
        ExpectWired(person);
        if (own) {
            EXPECT_EQ(person.Get<FigureAnimator>(), own);
        }
        EXPECT_EQ(CountBelow(person, "Figure"), 1);
    }
}

TEST_F(CustomerFigureTest, ASceneFileGetsAWalkingPersonFromTwoComponents) {
    nlohmann::json scene = {{"objects",
                             {{{"id", "guest"},
                               {"name", "Guest"},
                               {"components",
                                {{{"type", "FigureAnimator"}, {"walkSwing", 40}},
                                 {{"type", "CustomerBody"}, {"shirt", {0.2, 0.3, 0.9, 1}}, {"height", 1.5}}}}}}}};
    SceneLoader loader(world);
    auto roots = loader.StageJson(scene, "shop.json");
    // The staged objects join the world here, and the figure is looked for only afterwards.
    world.Commit(roots);
    ASSERT_EQ(roots.size(), 1u);
    Object& guest = *roots[0];
    ExpectWired(guest);
    // The animator's own setting from the scene data must survive the body wiring its limbs.
    EXPECT_EQ(guest.Get<FigureAnimator>()->walkSwing, 40);
    EXPECT_EQ(ColorOf(guest, "Torso"), Color(0.2f, 0.3f, 0.9f, 1));
    // At a height of 1.5 the hip lies at 0.47 * 1.5 = 0.705.
    EXPECT_NEAR(FindBelow(guest, "LeftLeg")->transform().position().y, 0.47f * 1.5f, 1e-5f);
}

TEST_F(CustomerFigureTest, ACopyOfACustomerKeepsOneFigureDrivenByItsOwnAnimator) {
    Object& original = world.CreateObject("Person");
    original.Add<CustomerBody>();
    Object& copy = Instantiate(original, vec3(3, 0, 0), Math::Identity());
    // The original's figure is copied along with its other children, so the body on the copy must
    // not build a second one.
    EXPECT_EQ(CountBelow(copy, "Figure"), 1);
    ExpectWired(copy);
    // The copied animator has to point at the copied leg. A reference still leading to the
    // original would make the copy move another figure's limbs.
    EXPECT_TRUE(copy.Get<FigureAnimator>()->leftLeg->transform().IsChildOf(copy.transform()));
}

}  // namespace
}  // namespace whittle
