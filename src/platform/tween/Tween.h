#pragma once
#include <functional>
#include <memory>

#include "platform/core/Math.h"
#include "platform/tween/Easing.h"
#include "platform/tween/TweenRunner.h"

namespace whittle {

class Transform;
class RectTransform;

// What a tween call gives back: kill it, or add a completion.
class TweenHandle {
public:
    TweenHandle() = default;
    explicit TweenHandle(std::weak_ptr<TweenState> state) : state_(std::move(state)) {}
    // Leaves the value where it is; nothing on a tween that has ended.
    void Kill();
    bool running() const;
    TweenHandle& OnComplete(std::function<void()> done);

private:
    std::weak_ptr<TweenState> state_;
};

// Tweens are one call: they read their start value now and first advance in this frame's
// tween step. They run on switched-off objects too and end quietly when the target goes.
class Tween {
public:
    static TweenHandle Move(Transform& t, const vec3& to, float duration, Ease ease = Ease::OutQuad);
    static TweenHandle LocalMove(Transform& t, const vec3& to, float duration, Ease ease = Ease::OutQuad);
    static TweenHandle MoveX(Transform& t, float to, float duration, Ease ease = Ease::OutQuad);
    static TweenHandle MoveY(Transform& t, float to, float duration, Ease ease = Ease::OutQuad);
    static TweenHandle MoveZ(Transform& t, float to, float duration, Ease ease = Ease::OutQuad);
    static TweenHandle LocalMoveX(Transform& t, float to, float duration, Ease ease = Ease::OutQuad);
    static TweenHandle LocalMoveY(Transform& t, float to, float duration, Ease ease = Ease::OutQuad);
    static TweenHandle LocalMoveZ(Transform& t, float to, float duration, Ease ease = Ease::OutQuad);
    static TweenHandle Scale(Transform& t, const vec3& to, float duration, Ease ease = Ease::OutQuad);
    static TweenHandle Scale(Transform& t, float to, float duration, Ease ease = Ease::OutQuad);
    static TweenHandle ScaleX(Transform& t, float to, float duration, Ease ease = Ease::OutQuad);
    static TweenHandle ScaleY(Transform& t, float to, float duration, Ease ease = Ease::OutQuad);
    static TweenHandle ScaleZ(Transform& t, float to, float duration, Ease ease = Ease::OutQuad);
    // World rotation to Euler angles, the shorter way.
    static TweenHandle Rotate(Transform& t, const vec3& euler, float duration, Ease ease = Ease::OutQuad);
    static TweenHandle Rotate(Transform& t, const quat& to, float duration, Ease ease = Ease::OutQuad);
    static TweenHandle LocalRotate(Transform& t, const vec3& euler, float duration, Ease ease = Ease::OutQuad);
    // Adds Euler angles about the world axes; the angle itself is interpolated, so 720 is two turns.
    static TweenHandle RotateAdd(Transform& t, const vec3& euler, float duration, Ease ease = Ease::OutQuad);
    static TweenHandle AnchorPos(RectTransform& r, const vec2& to, float duration, Ease ease = Ease::OutQuad);
    // Any value: calls `set` with the eased value every frame.
    static TweenHandle Value(float from, float to, float duration, std::function<void(float)> set,
                             std::weak_ptr<const void> owner, Ease ease = Ease::OutQuad);
};

}  // namespace whittle
