#pragma once
#include <map>
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"

namespace whittle {

class Object;

// Drives a figure made of parts with procedural animations chosen by bool parameters:
// "Walk" swings legs and arms and bobs the body, "Victory" raises and waves the arms and hops.
// With neither, the limbs ease back to the rest pose they had at Start.
class FigureAnimator : public Component {
public:
    Ref<Object> body;
    Ref<Object> head;
    Ref<Object> leftArm;
    Ref<Object> rightArm;
    Ref<Object> leftLeg;
    Ref<Object> rightLeg;
    float walkSpeed = 1.6f;  // cycles per second
    float walkSwing = 30;    // degrees either side of rest

    static constexpr const char* kWalk = "Walk";
    static constexpr const char* kVictory = "Victory";

    // An unknown name is created here; reading one never set gives false.
    void SetBool(const std::string& name, bool value);
    bool GetBool(const std::string& name) const;

    void Start() override;
    void Update() override;

    // How far each animation is blended in, 0 (off) to 1 (full).
    float walkWeight() const { return walkWeight_; }
    float victoryWeight() const { return victoryWeight_; }

private:
    struct Limb {
        const Object* owner = nullptr;  // the object the rest pose was taken from
        vec3 restPosition{0, 0, 0};     // local position, world units
        quat restRotation{1, 0, 0, 0};
    };
    enum Part { kBody, kHead, kLeftArm, kRightArm, kLeftLeg, kRightLeg, kPartCount };

    Ref<Object>& RefOf(Part part);
    Object* Target(Part part);
    void RememberRestPoses();
    void AdvanceWeights(float dt);
    void AdvancePhases(float dt);
    void Pose(Part part, const vec3& offset, const quat& turn);
    void PoseLegs();
    void PoseArms();
    void PoseBodyAndHead();

    std::map<std::string, bool> parameters_;
    Limb limbs_[kPartCount];
    float walkWeight_ = 0;     // blend of the walk cycle, [0, 1]
    float victoryWeight_ = 0;  // blend of the victory cycle, [0, 1]
    float walkPhase_ = 0;      // radians, wrapped to one cycle
    float victoryPhase_ = 0;   // radians, wrapped to one cycle
    bool atRest_ = true;
};

}  // namespace whittle
