#pragma once
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"

namespace whittle {

class BezierPath;
class MeshRenderer;
class SlicingManager;
class Warn;

// One segment of the guided slicing: brings the knife to the start of its path, then lets the
// player's vertical drags move the knife along the path's height, pushing the bender down; once
// the bender is below `end` the segment falls away and the next segment takes over.
class BendingController : public Component {
public:
    float speed = 0.005f;  // path parameter per reference pixel of vertical drag, before the factor -0.5
    Ref<BezierPath> path;
    Ref<Object> bender;
    vec3 mouseFirstPosition{0};  // screen pixels, at the press or the previous held frame
    Ref<Object> knife;
    Ref<Object> checkPoint;
    float pos = 0;  // path parameter, not clamped
    Ref<Object> end;
    Ref<SlicingManager> manager;
    bool active = false;  // steering allowed, once the knife has arrived
    bool useColor = false;
    Color color{1, 1, 1, 1};  // RGBA, each in [0, 1]
    Ref<MeshRenderer> renderer;
    Ref<Warn> warn;

    void Start() override;
    void OnEnable() override;
    void Update() override;

    void UpdatePosition();
    void EndCheck();

    bool ended() const { return !once; }

private:
    Sequence EnableStream();
    Sequence EndStream();

    bool once = true;
};

}  // namespace whittle
