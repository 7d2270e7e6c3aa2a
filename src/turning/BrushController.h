#pragma once
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/slice/Sliceable.h"

namespace whittle {

class MeshDeformer;

// The lathe's tool carrier: dragging moves it toward the turning axis and along it, slowed on
// the target silhouette and while cutting, kept inside three limits; pushing a brush past the
// axis plane parts the piece there instead. It also selects the brush the deformer cuts with.
class BrushController : public Component {
public:
    static constexpr int kBrushCount = 4;
    static constexpr float kSilhouetteSlow = 0.2f;
    static constexpr float kCuttingSlow = 0.6f;
    static constexpr float kPointerScale = 0.05f;
    static constexpr float kMoveShare = 0.8f;

    Ref<Object> left;    // its world x is the lowest x of the controller
    Ref<Object> right;   // its world x is the highest x of the controller
    Ref<Object> bottom;  // its world z is the lowest z of the controller
    Ref<Sliceable> sliceable;
    float speedY = 0;  // world units per reference pixel (Screen::ToReferencePixels) of the push, before the 0.05 scale
    float speedX = 0;  // the same along x
    Ref<Object> center;
    vec3 mouseFirstPosition{0};  // screen pixels
    vec3 startPoint{0};          // world position at set-up, world units
    Ref<MeshDeformer> meshDeformer;
    std::vector<Ref<Object>> brush;
    std::vector<Ref<Object>> brushPoint;
    std::vector<float> lerpValues;  // per brush index: the deformer's lerpValue, [0, 1]
    int activeBrushi = 0;           // brush index, 0 to kBrushCount - 1
    vec3 position{0};               // this frame's move before kMoveShare, world units
    float brushYDifference = 0;     // screen pixels of vertical pointer travel this frame, slowed
    bool slowDown = false;
    bool Deforming = false;
    std::vector<float> sizeX;       // per brush index: half the brush width along x, world units
    std::vector<float> brushDepth;  // per brush index: the deformer's depth factor, no unit
    Ref<Object> brushZeroCheckPointMain;
    Ref<Object> brushOneCheckPointMain;
    Ref<Object> brushTwoCheckPointMain;
    Ref<Object> brushThreeCheckPointMain;
    std::vector<Ref<Object>> brushZeroCheckPoints;
    std::vector<Ref<Object>> brushOneCheckPoints;
    std::vector<Ref<Object>> brushTwoCheckPoints;
    std::vector<Ref<Object>> brushThreeCheckPoints;

    static Ref<BrushController> singleton;

    void Awake() override;
    void Start() override;
    void Update() override;

    void ActiveBrush(int i);
    // The tool buttons' calls, one per brush index.
    void ActiveBrush0() { ActiveBrush(0); }
    void ActiveBrush1() { ActiveBrush(1); }
    void ActiveBrush2() { ActiveBrush(2); }
    void ActiveBrush3() { ActiveBrush(3); }
    void CheckPoint();
    void UpdateBrushPosition(vec3 mousePosition);

private:
    const std::vector<Ref<Object>>* ActiveCheckPoints() const;
    bool PartingTest(const vec3& push) const;
    bool PastLimits(const vec3& target) const;
    static std::vector<Ref<Object>> ChildrenOf(const Ref<Object>& parent);
};

}  // namespace whittle
