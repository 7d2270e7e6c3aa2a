#pragma once
#include <vector>

#include "grating/GraterController.h"
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/render/ParticleSystem.h"

namespace whittle {

// The grater's trigger volume: a piece that reaches it armed, with the pointer held, is grated.
// The third grating hands its grated piece to the table and ends the level part.
class GraterManager : public Component {
public:
    Ref<ParticleSystem> particle;
    Ref<Object> position;              // where grated pieces appear; its rotation is the base turn
    std::vector<Ref<Object>> objects;  // one grated piece's template per grating
    int objecti = 0;                   // the next template, and the gratings so far
    Ref<GraterController> controller;  // may be unset
    bool useRotation = false;
    vec3 rotation{0, 0, 0};  // Euler degrees, the base turn when useRotation
    bool useRandomRotation = false;
    vec3 randStart{0, 0, 0};  // degrees per axis, both bounds included
    vec3 randEnd{0, 0, 0};    // degrees per axis, at least randStart
    bool active = false;      // the pointer is held
    bool activeTwo = false;   // armed by the activator

    static constexpr int kGratingsToTable = 3;
    static constexpr double kEndDelay = 1.5;

    void Update() override;
    void OnTriggerEnter(Collider& other) override;

    void Activate();
    Sequence NextPart();

private:
    void Grate();
    quat SpawnRotation() const;
    void PlayParticle();
};

}  // namespace whittle
