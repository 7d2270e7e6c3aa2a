#pragma once
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/tween/Easing.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"

namespace whittle {

// The strip of finished pieces: one panel per inventory slot in a horizontal scroll view, the
// piece resting on its slot's anchor. Every per-slot array is indexed by the slot.
class InventoryManager : public Component {
public:
    static constexpr int kSlotCount = 10;  // slots 0 to 9

    std::vector<Ref<Object>> objects;
    std::vector<Ref<Object>> objectsPosition;
    std::vector<vec3> objectsScale;  // per slot: the piece's local scale on its anchor
    Ref<Object> canvas;
    static Ref<InventoryManager> singleton;
    std::vector<Ref<Object>> panels;
    Ref<ScrollRect> scrollRect;
    Ref<RectTransform> contentPanel;
    float panelGap = 200;  // canvas pixels between neighbouring panels' centres
    std::vector<Ref<Object>> activePanels;
    std::vector<Ref<Image>> activeImages;
    Ease ease = Ease::OutQuad;

    void Awake() override;
    void Start() override;

    void AddObj(int i, bool snap);
    void AddObjWithoutAnimation(int i);
    void AddBackObj(int i);
    void RemoveObj(int i);
    void DisablePlace(int i);
    void Close();
    void Block();
    void UnBlock();
    void SnapTo(int i);
    void snapToActivePanel(int k);
    void UpdatePanelPositions();
    void UpdatePanelPositionsSmooth();
    Sequence Move(int i, float duration);
    // Prepares the strip for the table: slots 8 and 9 join, every piece becomes draggable.
    void ActivateDrag();

private:
    Sequence AddObjStream(int i, bool snap);
    Sequence AddBackObjStream(int i);

    void ShowPanel(int i);
    void ShowStripAgain();
    void LayOutContent();
    void DropGonePanels();
    vec2 PanelTarget(int k) const;
    void TurnAndScaleIntoSlot(int i, float duration);
    static bool StillResting(const Ref<Object>& piece, const Ref<Object>& anchor);

    bool stripAsideForLastPiece_ = false;
};

}  // namespace whittle
