/*
 * Builds a customer from primitive meshes hung on a tree of pivot objects and connects those
 * pivots to the animator. Dress does the work for new and existing roots alike: it looks for a
 * figure by name, builds the parts if there is none, then wires the limbs by the same names. The
 * body carries torso, head and arms, while the legs hang from the figure itself, so a bob or hop
 * of the body does not lift the legs. Sizes and offsets are shares of the look's height, so that
 * one number scales the whole person.
 */
#include "flow/CustomerFigure.h"

#include <memory>
#include <string>

#include "flow/FigureAnimator.h"
#include "platform/core/Object.h"
#include "platform/core/World.h"
#include "platform/render/Material.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshGenerators.h"
#include "platform/render/MeshRenderer.h"

namespace whittle {
namespace {
// Proportions as shares of the height, feet at 0.
constexpr float kHipHeight = 0.47f;
constexpr float kHipSide = 0.08f;
constexpr float kLegLength = 0.45f;
constexpr float kLegRadius = 0.06f;
constexpr float kTorsoHeight = 0.36f;
constexpr float kTorsoRadius = 0.14f;
constexpr float kShoulderHeight = 0.31f;  // above the hips
// The arm's inner edge, 0.18 - 0.045 = 0.135, lies just inside the torso radius of 0.14, so no gap
// shows at the shoulder.
constexpr float kShoulderSide = 0.18f;
constexpr float kArmLength = 0.28f;
constexpr float kArmRadius = 0.045f;
constexpr float kHandRadius = 0.05f;
// Hips 0.47, plus 0.44, plus the head radius 0.09 make 1.0, so the top of the face sphere is
// exactly at the customer's height.
constexpr float kNeckHeight = 0.44f;  // head centre above the hips
constexpr float kHeadRadius = 0.09f;
constexpr float kEyeRadius = 0.014f;

const Color kTrousers{0.22f, 0.24f, 0.32f, 1};
const Color kApron{0.95f, 0.94f, 0.9f, 1};
const Color kEyes{0.08f, 0.07f, 0.07f, 1};

// The parent is set before the local position, so the offset is measured from the parent's pivot.
Object& Child(Object& parent, const std::string& name, const vec3& localPosition) {
    Object& child = parent.world().CreateObject(name);
    child.transform().SetParent(&parent.transform(), false);
    child.transform().SetLocalPosition(localPosition);
    return child;
}

// A visible piece: its own mesh and one coloured material.
Object& Piece(Object& parent, const std::string& name, Mesh mesh, const Color& color, const vec3& localPosition) {
    Object& piece = Child(parent, name, localPosition);
    // The name has to be set before the mesh is moved into its shared pointer below.
    mesh.name = name;
    piece.Add<MeshFilter>().sharedMesh = std::make_shared<Mesh>(std::move(mesh));
    // Each piece gets a material of its own, so recolouring one leaves the other pieces and
    // customers unchanged.
    auto material = std::make_shared<Material>();
    material->name = name;
    material->SetMainColor(color);
    piece.Add<MeshRenderer>().sharedMaterials = {material};
    return piece;
}

// Searches depth first and returns the first match, or null. The root's own name is not tested,
// and a dead object is skipped together with everything below it.
Object* FindBelow(Object& root, const std::string& name) {
    for (Transform* child : root.transform().children()) {
        Object& o = child->object();
        if (!o.alive()) continue;
        if (o.name == name) return &o;
        if (Object* found = FindBelow(o, name)) return found;
    }
    return nullptr;
}
}  // namespace

Object& CustomerFigure::Build(World& world, const CustomerLook& look) {
    Object& root = world.CreateObject("Customer");
    Dress(root, look);
    return root;
}

// When a figure is already there, the look is ignored and the old colours and height stay.
FigureAnimator& CustomerFigure::Dress(Object& root, const CustomerLook& look) {
    Object* figure = FindBelow(root, kFigure);
    // A copy of a dressed customer arrives with its figure already built.
    if (!figure) {
        figure = &Child(root, kFigure, vec3(0));
        BuildParts(*figure, look);
    }
    FigureAnimator* animator = root.Get<FigureAnimator>();
    if (!animator) animator = &root.Add<FigureAnimator>();
    // Wiring is repeated for an existing figure too, so the animator refers to the limbs under
    // this root.
    WireAnimator(*animator, *figure);
    return *animator;
}

// The pivots of body and legs share the hip height: at 1.7 m that is 0.47 * 1.7 = 0.799 m, with
// the legs 0.136 m to either side.
void CustomerFigure::BuildParts(Object& figure, const CustomerLook& look) {
    float h = look.height;
    Object& body = Child(figure, kBody, vec3(0, kHipHeight * h, 0));
    BuildBody(body, look);
    BuildLeg(Child(figure, kLeftLeg, vec3(-kHipSide * h, kHipHeight * h, 0)), look);
    BuildLeg(Child(figure, kRightLeg, vec3(kHipSide * h, kHipHeight * h, 0)), look);
}

void CustomerFigure::BuildBody(Object& body, const CustomerLook& look) {
    float h = look.height;
    // At a height of 1.7 m this gives (0.18 - 0.01) * 1.7 = 0.289 m above the hips.
    float torsoMiddle = (kTorsoHeight / 2 - 0.01f) * h;
    Piece(body, "Torso", MeshGenerators::Capsule(kTorsoRadius * h, kTorsoHeight * h), look.shirt,
          vec3(0, torsoMiddle, 0));
    // Centred on the torso's front surface, at +z, the side the customer faces.
    Piece(body, "Apron", MeshGenerators::Cube(vec3(0.2f, 0.26f, 0.02f) * h), kApron,
          vec3(0, torsoMiddle - 0.02f * h, kTorsoRadius * h));
    BuildHead(Child(body, kHead, vec3(0, kNeckHeight * h, 0)), look);
    BuildArm(Child(body, kLeftArm, vec3(-kShoulderSide * h, kShoulderHeight * h, 0)), look, -1);
    BuildArm(Child(body, kRightArm, vec3(kShoulderSide * h, kShoulderHeight * h, 0)), look, 1);
}

void CustomerFigure::BuildHead(Object& head, const CustomerLook& look) {
    float h = look.height;
    Piece(head, "Face", MeshGenerators::Sphere(kHeadRadius * h), look.skin, vec3(0));
    // Set back a little so the hair frames the face and leaves the eyes free.
    Piece(head, "Hair", MeshGenerators::Ellipsoid(vec3(0.095f, 0.07f, 0.095f) * h), look.hair,
          vec3(0, 0.03f * h, -0.02f * h));
    // The eye centres lie about 0.087 from the head centre, just within the face radius of 0.09,
    // so the 0.014 eyes stand out partly from the skin.
    for (float side : {-1.0f, 1.0f})
        Piece(head, side < 0 ? "LeftEye" : "RightEye", MeshGenerators::Sphere(kEyeRadius * h, 12, 8), kEyes,
              vec3(side * 0.032f * h, 0.015f * h, 0.08f * h));
}

// The side only selects the names; the shape is the same for both arms, and the caller has already
// placed the pivot.
void CustomerFigure::BuildArm(Object& arm, const CustomerLook& look, float side) {
    float h = look.height;
    std::string prefix = side < 0 ? "Left" : "Right";
    // The pivot is the shoulder: the arm hangs below it.
    Piece(arm, prefix + "Sleeve", MeshGenerators::Capsule(kArmRadius * h, kArmLength * h), look.shirt,
          vec3(0, -kArmLength / 2 * h, 0));
    Piece(arm, prefix + "Hand", MeshGenerators::Sphere(kHandRadius * h, 12, 8), look.skin, vec3(0, -kArmLength * h, 0));
}

void CustomerFigure::BuildLeg(Object& leg, const CustomerLook& look) {
    float h = look.height;
    // The pivot is the hip: the leg hangs below it to the floor.
    Piece(leg, leg.name + "Mesh", MeshGenerators::Capsule(kLegRadius * h, kLegLength * h), kTrousers,
          vec3(0, -kLegLength / 2 * h, 0));
}

// Expects the part names given in BuildParts and BuildBody. A part that is not found leaves its
// reference null, and the animator passes over that limb.
void CustomerFigure::WireAnimator(FigureAnimator& animator, Object& figure) {
    animator.body = FindBelow(figure, kBody);
    animator.head = FindBelow(figure, kHead);
    animator.leftArm = FindBelow(figure, kLeftArm);
    animator.rightArm = FindBelow(figure, kRightArm);
    animator.leftLeg = FindBelow(figure, kLeftLeg);
    animator.rightLeg = FindBelow(figure, kRightLeg);
}

}  // namespace whittle
