/*
 * Starts timed changes of transforms and values. Each call fixes the starting value at once, wraps
 * the change in a function of the eased share, and adds a state holding it to the current world's
 * tweens. The returned handle points only weakly to that state. The functions for transforms keep
 * plain references to their target, so the state also carries a weak token of the target's
 * lifetime, and they must not run after the target is gone.
 */
#include "platform/tween/Tween.h"

#include "platform/core/Object.h"
#include "platform/core/World.h"
#include "platform/ui/RectTransform.h"

namespace whittle {
namespace {
TweenHandle Start(const Lifetime& target, float duration, Ease ease, std::function<void(float)> apply) {
    TweenState s;
    s.targetLife = target.token();
    s.apply = std::move(apply);
    s.duration = duration;
    s.ease = ease;
    return TweenHandle(World::current().tweens().Add(std::move(s)));
}

vec3 Mix(const vec3& a, const vec3& b, float e) { return a + (b - a) * e; }

TweenHandle Axis(Transform& t, int axis, float to, float duration, Ease ease, bool local) {
    vec3 from = local ? t.localPosition() : t.position();
    float start = from[axis];
    // Reads the vector afresh and changes one component, so tweens of other axes can run at the
    // same time. From 2 to 6, e = 0.25 sets 3.
    return Start(t.object(), duration, ease, [&t, axis, start, to, local](float e) {
        vec3 p = local ? t.localPosition() : t.position();
        p[axis] = start + (to - start) * e;
        local ? t.SetLocalPosition(p) : t.SetPosition(p);
    });
}

TweenHandle ScaleAxis(Transform& t, int axis, float to, float duration, Ease ease) {
    float start = t.localScale()[axis];
    return Start(t.object(), duration, ease, [&t, axis, start, to](float e) {
        vec3 s = t.localScale();
        s[axis] = start + (to - start) * e;
        t.SetLocalScale(s);
    });
}
}  // namespace

// Only sets the flag, without calling onComplete here; nothing happens once the state is gone.
void TweenHandle::Kill() {
    if (auto s = state_.lock()) s->finished = true;
}

bool TweenHandle::running() const {
    auto s = state_.lock();
    return s && !s->finished;
}

// Replaces an earlier callback; when the state is already gone, done is dropped without being
// called.
TweenHandle& TweenHandle::OnComplete(std::function<void()> done) {
    if (auto s = state_.lock()) s->onComplete = std::move(done);
    return *this;
}

TweenHandle Tween::Move(Transform& t, const vec3& to, float duration, Ease ease) {
    vec3 from = t.position();
    return Start(t.object(), duration, ease, [&t, from, to](float e) { t.SetPosition(Mix(from, to, e)); });
}

TweenHandle Tween::LocalMove(Transform& t, const vec3& to, float duration, Ease ease) {
    vec3 from = t.localPosition();
    return Start(t.object(), duration, ease, [&t, from, to](float e) { t.SetLocalPosition(Mix(from, to, e)); });
}

TweenHandle Tween::MoveX(Transform& t, float to, float d, Ease e) { return Axis(t, 0, to, d, e, false); }
TweenHandle Tween::MoveY(Transform& t, float to, float d, Ease e) { return Axis(t, 1, to, d, e, false); }
TweenHandle Tween::MoveZ(Transform& t, float to, float d, Ease e) { return Axis(t, 2, to, d, e, false); }
TweenHandle Tween::LocalMoveX(Transform& t, float to, float d, Ease e) { return Axis(t, 0, to, d, e, true); }
TweenHandle Tween::LocalMoveY(Transform& t, float to, float d, Ease e) { return Axis(t, 1, to, d, e, true); }
TweenHandle Tween::LocalMoveZ(Transform& t, float to, float d, Ease e) { return Axis(t, 2, to, d, e, true); }

TweenHandle Tween::Scale(Transform& t, const vec3& to, float duration, Ease ease) {
    vec3 from = t.localScale();
    return Start(t.object(), duration, ease, [&t, from, to](float e) { t.SetLocalScale(Mix(from, to, e)); });
}

TweenHandle Tween::Scale(Transform& t, float to, float duration, Ease ease) {
    return Scale(t, vec3(to), duration, ease);
}

TweenHandle Tween::ScaleX(Transform& t, float to, float d, Ease e) { return ScaleAxis(t, 0, to, d, e); }
TweenHandle Tween::ScaleY(Transform& t, float to, float d, Ease e) { return ScaleAxis(t, 1, to, d, e); }
TweenHandle Tween::ScaleZ(Transform& t, float to, float d, Ease e) { return ScaleAxis(t, 2, to, d, e); }

TweenHandle Tween::Rotate(Transform& t, const vec3& euler, float duration, Ease ease) {
    return Rotate(t, Math::Euler(euler), duration, ease);
}

// Slerp takes the shorter way round, so a turn of 270 degrees runs as 90 the other way; RotateAdd
// keeps the full turn.
TweenHandle Tween::Rotate(Transform& t, const quat& to, float duration, Ease ease) {
    quat from = t.rotation();
    return Start(t.object(), duration, ease, [&t, from, to](float e) { t.SetRotation(glm::slerp(from, to, e)); });
}

TweenHandle Tween::LocalRotate(Transform& t, const vec3& euler, float duration, Ease ease) {
    quat from = t.localRotation(), to = Math::Euler(euler);
    return Start(t.object(), duration, ease, [&t, from, to](float e) { t.SetLocalRotation(glm::slerp(from, to, e)); });
}

// Scales the angles rather than blending two rotations, so a full turn or more is really
// travelled. Multiplying on the left applies the added turn after the starting rotation.
TweenHandle Tween::RotateAdd(Transform& t, const vec3& euler, float duration, Ease ease) {
    quat from = t.rotation();
    return Start(t.object(), duration, ease,
                 [&t, from, euler](float e) { t.SetRotation(Math::Euler(euler * e) * from); });
}

TweenHandle Tween::AnchorPos(RectTransform& r, const vec2& to, float duration, Ease ease) {
    vec2 from = r.anchoredPosition;
    // The lifetime comes from r itself, not from its object as with a Transform.
    return Start(r, duration, ease, [&r, from, to](float e) { r.anchoredPosition = from + (to - from) * e; });
}

TweenHandle Tween::Value(float from, float to, float duration, std::function<void(float)> set,
                         std::weak_ptr<const void> owner, Ease ease) {
    TweenState s;
    // The caller names the owner, since set may capture anything and gives no lifetime of its own.
    s.targetLife = std::move(owner);
    s.apply = [from, to, set = std::move(set)](float e) { set(from + (to - from) * e); };
    s.duration = duration;
    s.ease = ease;
    return TweenHandle(World::current().tweens().Add(std::move(s)));
}

}  // namespace whittle
