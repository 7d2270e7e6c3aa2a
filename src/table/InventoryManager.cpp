/*
 * Shows pieces in a row of panels and keeps that row laid out. Adding a piece appends its slot's
 * panel to activePanels, places the row and then brings the piece to its anchor, either over time
 * or at once. Lifting and returning a piece only empties and refills the slot image and leaves the
 * panel in the row, while RemoveObj destroys the panel and closes the gap. Positions follow from
 * the order and size of activePanels, so the list has to change before the layout runs.
 */
#include "table/InventoryManager.h"

#include <algorithm>

#include "flow/VibrationManager.h"
#include "platform/core/Singleton.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/Registry.h"
#include "platform/scene/SceneCheck.h"
#include "platform/tween/EaseNames.h"
#include "platform/tween/Tween.h"
#include "platform/ui/CanvasLayout.h"
#include "platform/ui/CanvasPlacement.h"
#include "table/DragableController.h"

namespace whittle {
namespace {
void RemoveRigidBody(Object& piece) {
    if (auto* body = piece.Get<Rigidbody>()) Destroy(*body);
}

// Where the layout puts everything now, so positions read right after are current.
void RefreshAllLayouts() { CanvasPlacement::PlaceAll(); }
}  // namespace

Ref<InventoryManager> InventoryManager::singleton;

void InventoryManager::Awake() { ClaimSingleton(singleton, *this); }

void InventoryManager::Start() {
    activePanels.clear();
    contentPanel->anchoredPosition = {0, 0};
}

void InventoryManager::AddObj(int i, bool snap) { StartSequence(AddObjStream(i, snap)); }

Sequence InventoryManager::AddObjStream(int i, bool snap) {
    canvas->SetActive(true);
    VibrationManager::singleton->Vibrate();
    ShowPanel(i);
    UpdatePanelPositions();
    // Snapping reads the anchor's position, so the row must already be laid out with the new panel
    // in it.
    if (snap) SnapTo(i);
    co_await Wait(0.5);

    Object& piece = *objects[i];
    // Without its body, physics no longer moves the piece while Move writes its position each
    // frame.
    RemoveRigidBody(piece);
    // The parent has to be set before Move starts, because Move gives up after its first frame if
    // the piece is not a child of its anchor.
    piece.transform().SetParent(&objectsPosition[i]->transform(), true);
    StartSequence(Move(i, 1));
    TurnAndScaleIntoSlot(i, 1);
    // Move and the turn take 1 second, so the strip stays open for about another second after the
    // piece lands.
    co_await Wait(2);

    VibrationManager::singleton->Vibrate();
    canvas->SetActive(false);
}

void InventoryManager::AddObjWithoutAnimation(int i) {
    activeImages[i]->fillAmount = 1;
    ShowPanel(i);
    UpdatePanelPositions();
    Object& piece = *objects[i];
    Transform& anchor = objectsPosition[i]->transform();
    RemoveRigidBody(piece);
    piece.transform().SetParent(&anchor, true);
    // The zero offset is relative to the anchor, so it only puts the piece on its slot once the
    // anchor is the parent.
    piece.transform().SetLocalPosition({0, 0, 0});
    piece.transform().SetLocalScale(objectsScale[i]);
    piece.transform().SetRotation(anchor.rotation());
}

void InventoryManager::AddBackObj(int i) { StartSequence(AddBackObjStream(i)); }

// The panel never left the row when the piece was lifted, so ShowPanel is not called here; it
// would enter the panel a second time.
Sequence InventoryManager::AddBackObjStream(int i) {
    activeImages[i]->fillAmount = 1;
    ShowStripAgain();
    objects[i]->transform().SetParent(&objectsPosition[i]->transform(), true);
    StartSequence(Move(i, 0.3f));
    TurnAndScaleIntoSlot(i, 0.3f);
    co_await Wait(0.3);
}

// The anchor's angles are read once, at the start, whereas Move reads the anchor's position again
// every frame.
void InventoryManager::TurnAndScaleIntoSlot(int i, float duration) {
    Transform& piece = objects[i]->transform();
    const vec3& scale = objectsScale[i];
    Tween::ScaleX(piece, scale.x, duration);
    Tween::ScaleY(piece, scale.y, duration);
    Tween::ScaleZ(piece, scale.z, duration);
    Tween::Rotate(piece, objectsPosition[i]->transform().eulerAngles(), duration);
}

// Blends from a fixed start to wherever the anchor is now, so the piece still lands on its slot if
// the strip scrolls meanwhile. With a duration of 0.3 and frames of 0.1 the shares are 0, 1/3 and
// 2/3, and the line after the loop sets the exact end.
Sequence InventoryManager::Move(int i, float duration) {
    Ref<Object> piece = objects[i], anchor = objectsPosition[i];
    vec3 start = piece->transform().position();
    // Elapsed time is summed frame by frame; the tolerance keeps float sums from adding a frame.
    for (float t = 0; t < duration - float(Time::kTolerance); t += Time::deltaTime()) {
        piece->transform().SetPosition(glm::mix(start, anchor->transform().position(), t / duration));
        co_await EndOfFrame();
        // The piece may have been taken or destroyed during the wait, so this is tested before
        // either object is used again. Leaving here also skips the final placement and the
        // vibration.
        if (!StillResting(piece, anchor)) co_return;
    }
    piece->transform().SetPosition(anchor->transform().position());
    VibrationManager::singleton->Vibrate();
}

// A piece picked up again on its way back, and placed with its slot gone, is no longer the
// slot's to carry.
bool InventoryManager::StillResting(const Ref<Object>& piece, const Ref<Object>& anchor) {
    return piece.alive() && anchor.alive() && piece->transform().parent() == &anchor->transform();
}

void InventoryManager::RemoveObj(int i) {
    // With the piece gone for good, a later return of another piece must not reopen the strip on
    // its account.
    stripAsideForLastPiece_ = false;
    auto found = std::find(activePanels.begin(), activePanels.end(), panels[i]);
    // Only the first entry is erased here; a second entry for the same panel goes when the layout
    // below drops destroyed panels.
    if (found != activePanels.end()) activePanels.erase(found);
    Object& panel = *panels[i];
    panel.SetActive(false);
    Destroy(panel);
    UpdatePanelPositionsSmooth();
}

// The strip's last piece lifted leaves only an empty panel to show: the strip steps aside while the
// piece is held, and comes back if the piece goes back.
void InventoryManager::DisablePlace(int i) {
    activeImages[i]->fillAmount = 0;
    DropGonePanels();
    // Destroyed panels are dropped first so that they don't count. With slots 8 and 9 in the row,
    // lifting 9 keeps the strip open; once 8 has been removed, lifting 9 hides it.
    const bool lastPiece = activePanels.size() == 1 && activePanels[0] == panels[i];
    if (!lastPiece || !canvas->activeSelf()) return;
    canvas->SetActive(false);
    stripAsideForLastPiece_ = true;
}

void InventoryManager::ShowStripAgain() {
    if (!stripAsideForLastPiece_) return;
    stripAsideForLastPiece_ = false;
    canvas->SetActive(true);
    RefreshAllLayouts();
}

void InventoryManager::Close() { canvas->SetActive(false); }

void InventoryManager::Block() { scrollRect->horizontal = false; }

void InventoryManager::UnBlock() { scrollRect->horizontal = true; }

void InventoryManager::SnapTo(int i) {
    // The content moves by the opposite of the anchor's offset within it: an anchor at x = 300
    // sends the content to x = -300.
    vec2 p = CanvasLayout::LocalPointOf(contentPanel->object(), objectsPosition[i]->transform().position());
    Tween::AnchorPos(*contentPanel, {-p.x, 0}, 0.5f, ease);
    RefreshAllLayouts();
}

// Here k is a place in the row, not a slot number, and it must be below activePanels.size().
void InventoryManager::snapToActivePanel(int k) {
    vec2 q = CanvasLayout::LocalPositionOf(*activePanels[k]);
    contentPanel->anchoredPosition = -q;
    RefreshAllLayouts();
}

void InventoryManager::UpdatePanelPositions() {
    // This must come before the loop, since it drops destroyed panels, which the loop would
    // otherwise use and PanelTarget would count.
    LayOutContent();
    for (size_t k = 0; k < activePanels.size(); ++k) {
        RectTransform& panel = *activePanels[k]->Get<RectTransform>();
        panel.anchoredPosition = PanelTarget(int(k));
    }
    RefreshAllLayouts();
}

void InventoryManager::UpdatePanelPositionsSmooth() {
    // The content takes its new width at once; only the panels glide, over 1 second, to their new
    // places.
    LayOutContent();
    for (size_t k = 0; k < activePanels.size(); ++k)
        Tween::AnchorPos(*activePanels[k]->Get<RectTransform>(), PanelTarget(int(k)), 1);
    RefreshAllLayouts();
}

void InventoryManager::ActivateDrag() {
    AddObjWithoutAnimation(8);
    AddObjWithoutAnimation(9);
    snapToActivePanel(0);
    canvas->SetActive(true);
    for (size_t i = 0; i < objects.size(); ++i) {
        // The scene check demands exactly one DragableController per piece, so the result is used
        // without a null test.
        auto* dragable = objects[i]->Get<DragableController>();
        dragable->InventoryID = int(i);
        dragable->SetEnabled(true);
    }
}

void InventoryManager::ShowPanel(int i) {
    panels[i]->SetActive(true);
    // The panel joins at the end of the row and gets its place there only when the caller updates
    // the positions.
    activePanels.push_back(panels[i]);
}

// The content sits on its row's line and is as wide as its shown panels.
void InventoryManager::LayOutContent() {
    DropGonePanels();
    Object& content = contentPanel->object();
    vec2 local = CanvasLayout::LocalPositionOf(content);
    // Keeps the current x, so a new layout does not undo the scrolling, and resets only y.
    contentPanel->anchoredPosition = CanvasLayout::AnchoredPositionFor(content, {local.x, 0});
    CanvasLayout::SetWidthWithCurrentAnchors(content, panelGap * float(activePanels.size()));
    scrollRect->RefreshLayout();
}

// A slot added twice has its panel twice in the row; once that panel is destroyed, the other
// entry would point at nothing, so it leaves the row too.
void InventoryManager::DropGonePanels() {
    std::erase_if(activePanels, [](const Ref<Object>& panel) { return !panel.alive(); });
}

// The row is centred on the content's origin.
vec2 InventoryManager::PanelTarget(int k) const {
    const Object& panel = *activePanels[k];
    float n = float(activePanels.size());
    // With a gap of 200, three panels sit at -200, 0 and 200, two at -100 and 100, and a single
    // one at 0.
    vec2 local{panelGap * (float(k) - (n - 1) / 2), 0};
    return CanvasLayout::AnchoredPositionFor(panel, local);
}

WHITTLE_COMPONENT(InventoryManager) {
    type.Field("objects", &InventoryManager::objects)
        .Field("objectsPosition", &InventoryManager::objectsPosition)
        .Field("objectsScale", &InventoryManager::objectsScale)
        .Field("canvas", &InventoryManager::canvas)
        .Field("panels", &InventoryManager::panels)
        .Field("scrollRect", &InventoryManager::scrollRect)
        .Field("contentPanel", &InventoryManager::contentPanel)
        .Field("panelGap", &InventoryManager::panelGap)
        .Field("activeImages", &InventoryManager::activeImages)
        .Field("ease", &InventoryManager::ease)
        .Operation("ActivateDrag", &InventoryManager::ActivateDrag)
        .Operation("Close", &InventoryManager::Close)
        .RequireReferences()
        .Needs<VibrationManager>()
        .Check([](const InventoryManager& m, const SceneCheck& s) {
            s.AtLeast(m.objects, InventoryManager::kSlotCount, "objects", "(a piece for every inventory slot 0 to 9)");
            // The other per-slot lists are measured against objects, not kSlotCount, because
            // ActivateDrag walks all of objects and every slot index must be valid in each list.
            s.AtLeast(m.objectsPosition, m.objects.size(), "objectsPosition", "(an anchor per slot)");
            s.AtLeast(m.objectsScale, m.objects.size(), "objectsScale", "(a scale per slot)");
            s.AtLeast(m.panels, m.objects.size(), "panels", "(a panel per slot)");
            s.AtLeast(m.activeImages, m.objects.size(), "activeImages", "(a slot image per slot)");
            for (size_t i = 0; i < m.objects.size(); ++i) {
                const size_t dragables = m.objects[i]->GetAll<DragableController>().size();
                if (dragables != 1)
                    s.Fail("objects/" + std::to_string(i),
                           "every piece needs one DragableController, found " + std::to_string(dragables));
                if (!m.panels[i]->Get<RectTransform>())
                    s.Fail("panels/" + std::to_string(i), "every slot's panel needs a RectTransform");
            }
        });
}

}  // namespace whittle
