#pragma once
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/SkinnedMeshRenderer.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Image.h"

namespace whittle {

// Carves a piece by pushing one of its two blend shapes in while the player rubs the screen;
// hands back to the painter when enough frames of movement are done.
class CarvingController : public Component {
public:
    Ref<Image> bar;  // its grandparent is the bar group, shown while carving
    Ref<ParticleSystem> particle;
    Ref<Object> carverPosition;  // switched off while carving; its position still counts
    Ref<Object> pivot;
    vec3 pivotRotation{0};  // Euler degrees, world
    Ref<Object> carver;
    bool used = false;
    bool done = false;
    float duration = 2;  // frames of movement times moveDelta; greater than 0
    Ref<Object> painter;
    Ref<Object> carvableObj;
    bool left = true;  // drives blend shape 0, else 1
    Ref<Object> cameraPos;
    Ref<Object> cameraBackPos;
    float intensity = 1;  // screen pixels the tool point moves per pixel of pointer movement

    void OnEnable() override;
    void Start() override;
    void Update() override;
    void OnDisable() override;

    void EndCheck();
    float progress() const { return move; }

private:
    Sequence EnableStream();
    void MoveCamera(const Object& to);
    void AimCarver(const vec3& screenPoint);
    Object& barGroup() const;

    float move = 0;          // movement done, in moveDelta units; finished at duration
    float moveDelta = 0.1f;  // movement added per frame the pointer moves
    Ref<SkinnedMeshRenderer> renderer;
    vec3 lastPoint{0};  // screen pixels, the pointer at the previous frame
    // Shared by every carving controller: whichever switches on or off last moves the camera.
    static TweenHandle pos;
    static TweenHandle rotation;
    vec3 mouseStartPos{0};  // screen pixels, where the stroke is anchored
};

}  // namespace whittle
