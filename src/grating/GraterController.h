#pragma once
#include <vector>

#include "flow/BaseController.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/path/BezierPath.h"

namespace whittle {

// Rubs the piece along the grater's path while the pointer is held, and shrinks it one model per
// grating; `complete` is the share of its models used up.
class GraterController : public BaseController {
public:
    Ref<Object> fruit;
    std::vector<Ref<Object>> parts;  // after the n-th grating only parts[n] shows
    float fruitHeigh = 0;            // world units above the path point
    float speed = 0;                 // path parameter per reference pixel of vertical pointer distance
    Ref<BezierPath> path;
    vec3 firstMousePosition{0, 0, 0};  // screen pixels, at the last press
    std::vector<Ref<Object>> gratedObjects;
    int downCount = 0;        // gratings so far, an index into `down` and `parts`
    std::vector<float> down;  // extra height after each number of gratings, world units

    void Update() override;

    void Enable() override;
    void Disable() override;
    void AddGratedObject(Object& obj);
    void ActivePart(int part);
    void Down();
    void UpdatePosition();

private:
    float DownHeight() const;
};

}  // namespace whittle
