#include "flow/FigureAnimator.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Object.h"
#include "platform/core/Time.h"
#include "platform/scene/Registry.h"

namespace whittle {
namespace {
constexpr float kTwoPi = 2 * Math::kPi;
constexpr float kBlendSeconds = 0.25f;  // time to ease an animation fully in or out
constexpr float kArmSwingShare = 0.8f;  // arms swing a little less than the legs
constexpr float kBodyBob = 0.03f;       // metres, once per step
constexpr float kArmRaise = 150;        // degrees out from hanging, arms in a V
constexpr float kArmWave = 20;          // degrees either side of raised
constexpr float kVictorySpeed = 2;      // waves per second
constexpr float kHop = 0.06f;           // metres
constexpr float kHeadTilt = 8;          // degrees while cheering

float Approach(float value, bool up, float step) {
    return up ? std::min(1.0f, value + step) : std::max(0.0f, value - step);
}

float Wrap(float phase) { return std::fmod(phase, kTwoPi); }
}  // namespace

void FigureAnimator::SetBool(const std::string& name, bool value) { parameters_[name] = value; }

bool FigureAnimator::GetBool(const std::string& name) const {
    auto it = parameters_.find(name);
    return it != parameters_.end() && it->second;
}

void FigureAnimator::Start() { RememberRestPoses(); }

Ref<Object>& FigureAnimator::RefOf(Part part) {
    Ref<Object>* refs[kPartCount] = {&body, &head, &leftArm, &rightArm, &leftLeg, &rightLeg};
    return *refs[part];
}

Object* FigureAnimator::Target(Part part) {
    Object* target = RefOf(part).get();
    Limb& limb = limbs_[part];
    // A limb wired after Start keeps the pose it had when it was first seen.
    if (target && limb.owner != target) {
        limb.owner = target;
        limb.restPosition = target->transform().localPosition();
        limb.restRotation = target->transform().localRotation();
    }
    return target;
}

void FigureAnimator::RememberRestPoses() {
    for (int p = 0; p < kPartCount; ++p) {
        limbs_[p].owner = nullptr;
        Target(static_cast<Part>(p));
    }
}

void FigureAnimator::Update() {
    float dt = Time::deltaTime();
    bool walking = GetBool(kWalk), cheering = GetBool(kVictory);
    if (atRest_ && !walking && !cheering) return;  // leave the limbs alone once they are back
    AdvanceWeights(dt);
    AdvancePhases(dt);
    PoseLegs();
    PoseArms();
    PoseBodyAndHead();
    atRest_ = walkWeight_ == 0 && victoryWeight_ == 0;
    if (atRest_) walkPhase_ = victoryPhase_ = 0;  // the next walk starts from the rest pose
}

void FigureAnimator::AdvanceWeights(float dt) {
    float step = dt / kBlendSeconds;
    walkWeight_ = Approach(walkWeight_, GetBool(kWalk), step);
    victoryWeight_ = Approach(victoryWeight_, GetBool(kVictory), step);
}

void FigureAnimator::AdvancePhases(float dt) {
    if (walkWeight_ > 0) walkPhase_ = Wrap(walkPhase_ + kTwoPi * walkSpeed * dt);
    if (victoryWeight_ > 0) victoryPhase_ = Wrap(victoryPhase_ + kTwoPi * kVictorySpeed * dt);
}

void FigureAnimator::Pose(Part part, const vec3& offset, const quat& turn) {
    Object* target = Target(part);
    if (!target) return;
    const Limb& limb = limbs_[part];
    target->transform().SetLocalPosition(limb.restPosition + offset);
    target->transform().SetLocalRotation(limb.restRotation * turn);
}

void FigureAnimator::PoseLegs() {
    float swing = walkSwing * std::sin(walkPhase_) * walkWeight_;
    Pose(kLeftLeg, vec3(0), Math::AngleAxis(swing, Math::Right()));
    Pose(kRightLeg, vec3(0), Math::AngleAxis(-swing, Math::Right()));
}

void FigureAnimator::PoseArms() {
    // Each arm swings against the leg on its own side.
    float swing = walkSwing * kArmSwingShare * std::sin(walkPhase_) * walkWeight_;
    float raise = kArmRaise + kArmWave * std::sin(victoryPhase_);
    quat leftWalk = Math::AngleAxis(-swing, Math::Right()), rightWalk = Math::AngleAxis(swing, Math::Right());
    if (victoryWeight_ == 0) {
        Pose(kLeftArm, vec3(0), leftWalk);
        Pose(kRightArm, vec3(0), rightWalk);
        return;
    }
    // Turning about +z lifts a hanging arm towards -x, so the left arm turns the negative way.
    quat leftUp = Math::AngleAxis(-raise, Math::Forward()), rightUp = Math::AngleAxis(raise, Math::Forward());
    Pose(kLeftArm, vec3(0), glm::slerp(leftWalk, leftUp, victoryWeight_));
    Pose(kRightArm, vec3(0), glm::slerp(rightWalk, rightUp, victoryWeight_));
}

void FigureAnimator::PoseBodyAndHead() {
    float bob = kBodyBob * std::fabs(std::sin(walkPhase_)) * walkWeight_;
    // Walking wins: the hop fades out as the walk comes in.
    float hop = kHop * std::fabs(std::sin(victoryPhase_ / 2)) * victoryWeight_ * (1 - walkWeight_);
    Pose(kBody, vec3(0, bob + hop, 0), Math::Identity());
    Pose(kHead, vec3(0), Math::AngleAxis(kHeadTilt * std::sin(victoryPhase_) * victoryWeight_, Math::Forward()));
}

WHITTLE_COMPONENT(FigureAnimator) {
    type.Field("body", &FigureAnimator::body)
        .Field("head", &FigureAnimator::head)
        .Field("leftArm", &FigureAnimator::leftArm)
        .Field("rightArm", &FigureAnimator::rightArm)
        .Field("leftLeg", &FigureAnimator::leftLeg)
        .Field("rightLeg", &FigureAnimator::rightLeg)
        .Field("walkSpeed", &FigureAnimator::walkSpeed)
        .Field("walkSwing", &FigureAnimator::walkSwing);
}

}  // namespace whittle
