#pragma once
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/curve/AnimationCurve.h"

namespace whittle {

// Trigger volume that bends cut pieces: upper pieces up, lower pieces down, strongest at the pull
// point and fading with the distance along the piece's x as `curve` says.
class MeshPull : public Component {
public:
    float speed = 0.01f;  // piece-local units per step at a curve value of 1
    static Ref<MeshPull> singleton;
    float duration = 0.5f;    // seconds a pull goes on
    float deltaTime = 0.02f;  // seconds between steps, and what each step adds to the elapsed time
    AnimationCurve curve;     // displacement factor over the x distance from the pull point
    int totalCount = 0;       // no scene holds more pieces than objects (kMaxPieces)
    int upcutedNum = 0;       // upper pieces still to be pulled, 0 or more
    int downCutedNum = 0;     // lower pieces still to be pulled, 0 or more

    static constexpr int kMaxPieces = 100000;

    void Awake() override;
    void OnTriggerEnter(Collider& other) override;

    void PullUp(Object& obj);
    void PullDown(Object& obj);

private:
    Sequence PullUpStream(Ref<Object> obj, vec3 pullPoint);
    Sequence PullDownStream(Ref<Object> obj, vec3 pullPoint);
    Sequence PullStream(Ref<Object> obj, vec3 pullPoint, vec3 worldDirection);
    vec3 PullPointIn(const Object& obj) const;
};

}  // namespace whittle
