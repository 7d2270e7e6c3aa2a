#pragma once
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/path/EndOfPathInstruction.h"

namespace whittle {

class BezierPath;
class Image;

// An idle hint: its pictures travel along a path while the player leaves the pointer alone, and
// hide for `duration` seconds after every held frame.
class PathFollow : public Component {
public:
    vec3 offset{0};  // world units from the path point, laid out for a screen 1440 pixels wide
    Ref<BezierPath> path;
    float speed = 0.01f;  // path parameter per frame, not per second
    float time = 0;       // the current path parameter
    EndOfPathInstruction end = EndOfPathInstruction::Loop;
    bool active = true;
    float duration = 1;   // seconds hidden after a held frame
    double coolTime = 0;  // game time until which the hint stays hidden
    std::vector<Ref<Image>> images;
    double enableTime = 0;  // game time before which presses are not counted

    void OnEnable() override;
    void Update() override;

private:
    void PlaceAt(const vec3& world);
    void ShowImages(bool shown);
};

}  // namespace whittle
