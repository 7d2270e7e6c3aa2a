#pragma once
#include <memory>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/render/Texture.h"
#include "platform/ui/Image.h"

namespace whittle {

// The single point for haptic cues, and the small settings panel that switches them off.
class VibrationManager : public Component {
public:
    Ref<Object> panel;
    Ref<Image> activeButton;
    std::shared_ptr<Texture> activeSprite;
    std::shared_ptr<Texture> closeSprite;

    static Ref<VibrationManager> singleton;

    void Awake() override;

    void Vibrate();
    void Success();
    void OpenCloseVibration();
    void OpenClosePanel();

    bool vibrationOn() const { return active; }

private:
    bool panelState = false;
    bool active = true;
};

}  // namespace whittle
