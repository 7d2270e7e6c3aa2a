#pragma once
#include <memory>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace whittle {

class Material;
class MeshRenderer;

// The warning glow of a segment: its own material glows ("_Active" 1) once the game time has
// passed `time`, and is plain again ("_Active" 0) while the player keeps `time` ahead.
class Warn : public Component {
public:
    std::shared_ptr<Material> mat;  // the renderer's own first material
    Ref<MeshRenderer> renderer;
    bool active = true;
    double time = 0;       // game time after which the glow is on
    float timeOffset = 2;  // seconds of idling before the glow comes on

    void Start() override;
    void Update() override;

    bool glowing() const;
};

}  // namespace whittle
