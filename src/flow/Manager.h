#pragma once
#include <vector>

#include "flow/PartManager.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/render/Camera.h"

namespace whittle {

// The level sequencer: activates the level parts one after the other and moves the camera to
// each one's viewpoint.
class Manager : public Component {
public:
    std::vector<float> waitTimes;  // seconds; [k] is the pause after level part k
    Ref<Object> startButton;
    Ref<Object> doneButton;
    std::vector<Ref<PartManager>> managers;
    Ref<Camera> cam;
    std::vector<Ref<Object>> cameras;

    static Ref<Manager> singleton;

    void Awake() override;
    void Start() override;

    void NextPart();
    void StartButton();
    void Active(int level);

    int nextLevelForTests() const { return nextLevel; }
    // The part activated last (-1 before the first) and the game time of its activation: the
    // built-in player times its pointer from there.
    int activatedPart() const { return activatedPart_; }
    double activatedAt() const { return activatedAt_; }
    // The active part, or the level after its last part, is ending.
    bool partEnding() const { return ending_; }

private:
    void EndPart(Ref<Object>& button);
    Sequence ActiveStream(int level);
    Sequence NextPartStream();

    Ref<PartManager> activeManager;
    int nextLevel = 0;        // index in `managers` of the next part, 0 to their count
    int activatedPart_ = -1;  // index in `managers`, -1 before the first
    double activatedAt_ = 0;  // game seconds
    bool ending_ = false;     // a part or the level is ending: further requests wait for the next part
};

}  // namespace whittle
