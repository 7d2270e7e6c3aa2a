#pragma once
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/tween/Tween.h"

namespace whittle {

class Image;

// A hand on the interface that shows a station's gesture once the player has left the pointer up
// and made no progress for `idleTime` seconds: it presses at a start point, runs `strokes` times
// along its path (back and forth) and lifts, again and again. A press or any progress hides it;
// the next idle spell brings it back. Progress is a change of a watched object's position (on
// `axes`) or of a watched bar's fill. The start point is the screen point of the first `from`
// object that is active and on screen, moved by `fromOffset`; the path's points are canvas
// pixels from the start, and `to`, when set, ends the path on that object instead. It works only
// while every `when` object is active and no `unless` object is; its picture never lies over an
// `avoid` element (it is moved down below it).
class GestureHint : public Component {
public:
    std::vector<Ref<Object>> from;  // world or interface objects
    vec2 fromOffset{0};             // canvas pixels
    std::vector<vec2> path;         // canvas pixels from the start point
    Ref<Object> to;
    vec2 toOffset{0};         // canvas pixels
    int strokes = 1;          // runs along the path, every other one backwards
    float strokeTime = 0.5f;  // seconds per step of the path
    float idleTime = 2;       // seconds with the pointer up and no progress before the hand shows
    std::vector<Ref<Object>> watch;
    vec3 axes{1};  // the watched positions' axes that count
    std::vector<Ref<Image>> bars;
    std::vector<Ref<Object>> when;
    std::vector<Ref<Object>> unless;
    std::vector<Ref<Object>> avoid;  // interface elements
    float pressScale = 0.85f;        // the hand's scale while it presses
    Ref<Image> ring;                 // shown under the fingertip while the hand presses

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    bool shown() const { return shown_; }

private:
    static constexpr float kPressTime = 0.2f;
    static constexpr float kRestTime = 0.6f;

    Sequence GestureStream();
    bool Working() const;
    bool Progressed();
    void ProgressValues(std::vector<float>& values) const;
    bool StartPoint(vec2& screen) const;
    std::vector<vec2> GesturePoints() const;
    void KeepClearOfAvoided(std::vector<vec2>& points) const;
    bool OnScreen(const vec2& p) const;
    vec2 ScreenPointOf(const Object& target) const;
    float CanvasScale() const;
    vec2 AnchoredFor(const vec2& screen) const;
    void Press(bool down);
    void Show();
    void Hide();

    bool shown_ = false;
    double idleSince_ = 0;  // game seconds
    std::vector<float> last_;
    std::vector<float> now_;
    vec3 restScale_{1};  // the hand's local scale at rest
    SequenceHandle gesture_;
    TweenHandle move_;
    TweenHandle press_;
};

}  // namespace whittle
