#pragma once
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"

namespace whittle {

// A piece's seeds, its object's direct children: those a tool point reaches jump out.
class SeedManager : public Component {
public:
    static Ref<SeedManager> singleton;
    float distance = 0;  // half-width of the band along world x, world units
    float seedMass = 1;  // mass of the body a seed gets when it jumps, physics mass units; above 0

    static constexpr float kJumpImpulse = 40;

    void Awake() override;

    // Throws out every seed within `distance` of the point along x and farther from the x axis.
    void Check(vec3 position);
    void Jump(Object& obj);
};

}  // namespace whittle
