#pragma once
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/ui/Button.h"

namespace whittle {

// The win and fail panels and the next and reset buttons.
class UIManager : public Component {
public:
    Ref<Object> winPanel;
    Ref<Object> failPanel;
    Ref<Button> nextBtn;
    Ref<Button> resetBtn;

    static Ref<UIManager> Instance;

    void Awake() override;
    void Start() override;
    void EnableUI(bool isWin);

private:
    void NextScene();
    void ResetScene();
};

}  // namespace whittle
