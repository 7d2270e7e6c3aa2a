#pragma once
#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace whittle {

class FigureAnimator;
class Object;
class World;

// How a customer looks: the colours of shirt, skin and hair, and the height in metres.
struct CustomerLook {
    Color shirt{0.85f, 0.32f, 0.3f, 1};  // RGBA, each in [0, 1]
    Color skin{0.96f, 0.8f, 0.69f, 1};   // RGBA, each in [0, 1]
    Color hair{0.3f, 0.2f, 0.12f, 1};    // RGBA, each in [0, 1]
    float height = 1.7f;                 // metres (world units)
};

// A person made of primitives: capsule body with an apron, sphere head with two eyes and hair,
// arms pivoting at the shoulders and legs at the hips, driven by an FigureAnimator on the root.
class CustomerFigure {
public:
    // Part names, also how the FigureAnimator finds them.
    static constexpr const char* kFigure = "Figure";
    static constexpr const char* kBody = "Body";
    static constexpr const char* kHead = "Head";
    static constexpr const char* kLeftArm = "LeftArm";
    static constexpr const char* kRightArm = "RightArm";
    static constexpr const char* kLeftLeg = "LeftLeg";
    static constexpr const char* kRightLeg = "RightLeg";

    // A new customer at the scene root, feet at the origin, facing +z.
    static Object& Build(World& world, const CustomerLook& look);
    // Builds the figure under `root` (once: a root that already has one keeps it) and wires the
    // root's FigureAnimator to the limbs, adding one if it has none.
    static FigureAnimator& Dress(Object& root, const CustomerLook& look);

private:
    static void BuildParts(Object& figure, const CustomerLook& look);
    static void BuildBody(Object& body, const CustomerLook& look);
    static void BuildHead(Object& head, const CustomerLook& look);
    static void BuildArm(Object& arm, const CustomerLook& look, float side);
    static void BuildLeg(Object& leg, const CustomerLook& look);
    static void WireAnimator(FigureAnimator& animator, Object& figure);
};

}  // namespace whittle
