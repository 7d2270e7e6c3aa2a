#pragma once
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/ui/Image.h"

namespace whittle {

// Fills a bar with how far the knife has come along x between two marks; not clamped, the image
// shows values below 0 as empty and above 1 as full.
class CuttingProgressBar : public Component {
public:
    Ref<Object> start;
    Ref<Object> end;
    Ref<Image> bar;
    Ref<Object> brush;  // the knife
    vec3 startPos{0};   // world position of `start`, world units
    vec3 endPos{0};     // world position of `end`, world units

    void Start() override;
    void Update() override;
};

}  // namespace whittle
