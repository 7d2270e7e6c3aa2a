/*
 * Each frame Update decides whether the hand may show; Show starts one looping coroutine that
 * moves the hand with tweens, and Hide stops the coroutine and the tweens and restores scale and
 * pictures. The gesture's points are worked out in screen pixels and become anchored positions
 * only when the hand is placed or sent to its next point. Progress is found by comparing this
 * frame's watched values with those of the frame before.
 */
#include "flow/GestureHint.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/core/Input.h"
#include "platform/core/Object.h"
#include "platform/core/Screen.h"
#include "platform/core/Time.h"
#include "platform/render/Camera.h"
#include "platform/scene/Registry.h"
#include "platform/scene/SceneCheck.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasLayout.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace whittle {
namespace {
constexpr double kTimeTolerance = 1e-6;
// Applied to each value against the previous frame only, so a drift slower than this per frame
// does not count as progress.
constexpr float kProgressTolerance = 1e-5f;

// A dead reference counts as inactive: in `when` it blocks the hint, in `unless` it does not.
bool Active(const Ref<Object>& o) { return o.alive() && o->activeInHierarchy(); }
}  // namespace

void GestureHint::OnEnable() {
    // Read before Hide(), which writes this scale back to the transform.
    restScale_ = transform().localScale();
    idleSince_ = Time::time();
    // Gives the first Update a baseline; an empty list would differ in size and count as progress.
    ProgressValues(last_);
    shown_ = true;  // so that Hide() takes the picture away whatever the scene left on
    Hide();
}

void GestureHint::OnDisable() { Hide(); }

void GestureHint::Update() {
    // Called outside the condition so that it runs every frame: skipped by short-circuiting, it
    // would keep old values and report a past change later.
    const bool progressed = Progressed();
    if (!Working() || progressed || Input::held()) {
        idleSince_ = Time::time();
        Hide();
        return;
    }
    // With idleTime 2 and the last activity at 10.0, the hand shows in the first frame at 12.0 or
    // later; the tolerance keeps rounding from costing one more frame.
    if (!shown_ && Time::time() - idleSince_ >= idleTime - kTimeTolerance) Show();
}

bool GestureHint::Working() const {
    // Empty lists put no condition: all_of and none_of are both true for them.
    return std::all_of(when.begin(), when.end(), Active) && std::none_of(unless.begin(), unless.end(), Active);
}

// Two buffers kept from frame to frame, so watching costs no allocation.
bool GestureHint::Progressed() {
    ProgressValues(now_);
    bool changed = now_.size() != last_.size();
    for (size_t i = 0; !changed && i < now_.size(); ++i) changed = std::abs(now_[i] - last_[i]) > kProgressTolerance;
    // The current values become the next frame's baseline, and the older buffer is cleared and
    // refilled then.
    std::swap(now_, last_);
    return changed;
}

void GestureHint::ProgressValues(std::vector<float>& values) const {
    values.clear();
    for (const Ref<Object>& o : watch) {
        // A dead object still adds three zeros, so the values after it keep their places in the
        // comparison.
        const vec3 p = o.alive() ? o->transform().position() * axes : vec3(0);
        values.insert(values.end(), {p.x, p.y, p.z});
    }
    for (const Ref<Image>& bar : bars) values.push_back(bar.alive() ? bar->fillAmount : 0);
}

// The hand runs its gesture over and over while it is shown. Each step aims at where its point is
// now, so the gesture follows a piece that moves and keeps clear of an element that appears; a
// start that is not on screen (a piece still on its way) is looked for again a moment later.
Sequence GestureHint::GestureStream() {
    // Has no exit of its own; Hide() ends it through gesture_.
    while (true) {
        std::vector<vec2> points = GesturePoints();
        if (points.empty()) {
            co_await Wait(kPressTime);
            continue;
        }
        Get<RectTransform>()->anchoredPosition = AnchoredFor(points[0]);
        if (Image* hand = Get<Image>()) hand->SetEnabled(true);
        Press(true);
        co_await Wait(kPressTime);
        // The strokes index by this count, so a recomputed list of another length ends the run. A
        // count of 1 gives a press and a lift with no stroke.
        const size_t count = points.size();
        for (int run = 0; run < strokes; ++run) {
            const bool forward = run % 2 == 0;
            for (size_t step = 1; step < count; ++step) {
                points = GesturePoints();
                if (points.size() != count) break;
                // With three points a forward run aims at 1 then 2, and the backward run at 1 then
                // 0; the point the hand already rests on is skipped.
                const vec2 target = AnchoredFor(points[forward ? step : count - 1 - step]);
                move_ = Tween::AnchorPos(*Get<RectTransform>(), target, strokeTime, Ease::InOutSine);
                co_await Wait(strokeTime);
            }
        }
        Press(false);
        co_await Wait(kRestTime);
    }
}

// Candidates are tried in list order, and the screen test applies to the object's own point,
// before the offset. On false, `screen` is left unset.
bool GestureHint::StartPoint(vec2& screen) const {
    for (const Ref<Object>& candidate : from) {
        if (!Active(candidate)) continue;
        const vec2 p = ScreenPointOf(*candidate);
        if (!OnScreen(p)) continue;  // a piece scrolled out of the strip, say
        screen = p + fromOffset * CanvasScale();
        return true;
    }
    return false;
}

std::vector<vec2> GestureHint::GesturePoints() const {
    vec2 start;
    if (!StartPoint(start)) return {};
    std::vector<vec2> points{start};
    // Each step is measured from the start, not from the point before: start (300, 400), scale 2
    // and steps (100, 0), (100, 50) give (500, 400) and (500, 500).
    for (const vec2& step : path) points.push_back(start + step * CanvasScale());
    if (to.alive()) points.push_back(ScreenPointOf(*to) + toOffset * CanvasScale());
    KeepClearOfAvoided(points);
    return points;
}

// Moves the whole gesture down until the picture stays below every element it would cover.
void GestureHint::KeepClearOfAvoided(std::vector<vec2>& points) const {
    const RectTransform* rect = Get<RectTransform>();
    const vec2 size = rect->sizeDelta * CanvasScale();
    const float above = (1 - rect->pivot.y) * size.y;
    const float below = rect->pivot.y * size.y;
    for (const Ref<Object>& element : avoid) {
        if (!Active(element)) continue;
        const ScreenRect away = CanvasLayout::RectOf(*element);
        // The largest overlap among the points lowers them all, which keeps the gesture's shape. A
        // point at y 500 with 60 pixels of picture above it, against an element whose bottom is at
        // 520, gives a drop of 40; the edges then just touch, which the strict comparisons do not
        // count as overlap.
        float drop = 0;
        for (const vec2& p : points) {
            const float left = p.x - rect->pivot.x * size.x, right = left + size.x;
            const bool overlaps =
                left < away.max.x && right > away.min.x && p.y - below < away.max.y && p.y + above > away.min.y;
            if (overlaps) drop = std::max(drop, p.y + above - away.min.y);
        }
        for (vec2& p : points) p.y -= drop;
    }
}

// Far enough from the sides that the whole hand shows.
bool GestureHint::OnScreen(const vec2& p) const {
    const float margin = Get<RectTransform>()->sizeDelta.x * CanvasScale() / 2;
    return p.x >= margin && p.x <= float(Screen::width()) - margin && p.y >= 0 && p.y <= float(Screen::height());
}

vec2 GestureHint::ScreenPointOf(const Object& target) const {
    const Camera* camera = Camera::main();
    // Without a main camera the point is the screen's corner, which OnScreen rejects for a hand of
    // positive width.
    return camera ? vec2(camera->WorldToScreenPoint(target.transform().position())) : vec2(0);
}

float GestureHint::CanvasScale() const {
    const Canvas* canvas = CanvasLayout::CanvasOf(object());
    return canvas ? canvas->scaleFactor() : 1.0f;
}

// An interface element moves on the screen as its anchored position does, at the canvas's scale.
vec2 GestureHint::AnchoredFor(const vec2& screen) const {
    const RectTransform* rect = Get<RectTransform>();
    // Works from the current position, so it also holds after earlier moves: 200 screen pixels to
    // go at scale 2 add 100 to the anchored position.
    return rect->anchoredPosition + (screen - CanvasLayout::PivotOf(object())) / CanvasScale();
}

void GestureHint::Press(bool down) {
    // Ends the previous scale tween first, so that two of them never drive the scale at once.
    press_.Kill();
    press_ = Tween::Scale(transform(), down ? restScale_ * pressScale : restScale_, kPressTime);
    if (ring.alive()) ring->SetEnabled(down);
}

void GestureHint::Show() {
    shown_ = true;
    gesture_ = StartSequence(GestureStream());
}

void GestureHint::Hide() {
    // Update calls this on every busy frame; once hidden, the scale and the pictures are left
    // alone.
    if (!shown_) return;
    shown_ = false;
    gesture_.Stop();
    // The tweens run apart from the coroutine, so they are stopped too, before the rest scale is
    // written.
    move_.Kill();
    press_.Kill();
    transform().SetLocalScale(restScale_);
    if (Image* hand = Get<Image>()) hand->SetEnabled(false);
    if (ring.alive()) ring->SetEnabled(false);
}

WHITTLE_COMPONENT(GestureHint) {
    type.Field("from", &GestureHint::from)
        .Field("fromOffset", &GestureHint::fromOffset)
        .Field("path", &GestureHint::path)
        .Field("to", &GestureHint::to)
        .Field("toOffset", &GestureHint::toOffset)
        .Field("strokes", &GestureHint::strokes)
        .Field("strokeTime", &GestureHint::strokeTime)
        .Field("idleTime", &GestureHint::idleTime)
        .Field("watch", &GestureHint::watch)
        .Field("axes", &GestureHint::axes)
        .Field("bars", &GestureHint::bars)
        .Field("when", &GestureHint::when)
        .Field("unless", &GestureHint::unless)
        .Field("avoid", &GestureHint::avoid)
        .Field("pressScale", &GestureHint::pressScale)
        .Field("ring", &GestureHint::ring)
        .Check([](const GestureHint& c, const SceneCheck& s) {
            if (!c.Get<RectTransform>())
                s.Fail("", "needs a RectTransform on its object (the hand is an interface element)");
            // With no candidate StartPoint could never succeed, and the stream would go on polling
            // without showing the hand.
            s.AtLeast(c.from, 1, "from", "(where the gesture starts)");
            s.Within(c.strokes, 1, 100, "strokes", "runs along the path");
            s.Within(c.strokeTime, 0.01f, 10.0f, "strokeTime", "seconds per step");
        });
}

}  // namespace whittle
