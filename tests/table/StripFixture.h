/*
 * Builds a small world with a strip, its pieces and the inventory that joins them, and gives tests
 * the measurements they compare. The objects are made first, then the inventory is wired to them,
 * and last one frame runs. An index means the same slot in pieces, panels, anchors and images.
 */
#pragma once
#include <string>
#include <vector>

#include "flow/VibrationManager.h"
#include "platform/render/Camera.h"
#include "platform/ui/CanvasLayout.h"
#include "platform/ui/Image.h"
#include "platform/ui/InterfaceTest.h"
#include "platform/ui/ScrollRect.h"
#include "table/DragableController.h"
#include "table/InventoryManager.h"

namespace whittle::test {

// A strip of ten slots along the bottom of a 540x960 screen, seen by a camera at the origin
// looking along +z; the pieces lie in the world five units ahead.
class StripFixture : public InterfaceTest {
protected:
    static constexpr int kSlots = 10;
    static constexpr float kGap = 160;

    // The order matters: the canvas has to exist before the strip is put on it, and Wire fills the
    // inventory before the first Step, so its first frame finds complete lists.
    void SetUp() override {
        InterfaceTest::SetUp();
        Object& eye = Make("Main Camera");
        eye.tag = "MainCamera";
        eye.Add<Camera>();
        Make("Vibration").Add<VibrationManager>();
        canvas = &MakeCanvas();
        BuildStrip();
        BuildPieces();
        inventory = &Make("Inventory").Add<InventoryManager>();
        Wire();
        Step();  // the strip starts with an empty row
    }

    void BuildStrip() {
        strip = &Element(*canvas, {0, 0}, {540, 200}, "Strip");
        auto* rt = strip->Get<RectTransform>();
        // Anchored to the middle of the bottom edge, so the strip stays there when a test changes
        // the screen size.
        rt->anchorMin = rt->anchorMax = {0.5f, 0};
        rt->anchoredPosition = {0, 110};
        scroll = &strip->Add<ScrollRect>();
        content = &Element(*strip, {0, 0}, {0, 150}, "Content");
        scroll->content = content->Get<RectTransform>();
        scroll->viewport = strip->Get<RectTransform>();
        for (int i = 0; i < kSlots; ++i) {
            Object& panel = Element(*content, {0, 0}, {150, 150}, "Panel " + std::to_string(i));
            // Panels start inactive and slot images empty, so a visible panel or a filled image in
            // a test is the work of the code under test.
            panel.SetActive(false);
            panels.push_back(&panel);
            anchors.push_back(&Element(panel, {0, 10}, {10, 10}, "Anchor " + std::to_string(i)));
            images.push_back(&Element(panel, {0, -60}, {120, 10}, "Slot image").Add<Image>());
            images.back()->fillAmount = 0;
        }
        strip->SetActive(false);
    }

    void BuildPieces() {
        for (int i = 0; i < kSlots; ++i) {
            Object& piece = Make("Piece " + std::to_string(i));
            piece.transform().SetPosition({float(i) - 4.5f, 0, 5});
            piece.Add<DragableController>().SetEnabled(false);
            pieces.push_back(&piece);
        }
    }

    void Wire() {
        for (int i = 0; i < kSlots; ++i) {
            inventory->objects.push_back(*pieces[i]);
            inventory->objectsPosition.push_back(*anchors[i]);
            // Each slot has its own scale, 0.1 for slot 0 and 0.12 for slot 2, so a mix-up of
            // indices shows.
            inventory->objectsScale.push_back(vec3(0.1f + 0.01f * float(i)));
            inventory->panels.push_back(*panels[i]);
            inventory->activeImages.push_back(images[i]);
        }
        // The inventory's canvas is the strip object, not the Canvas it sits on; this is why tests
        // read strip->activeSelf() to see whether the inventory shows.
        inventory->canvas = *strip;
        inventory->scrollRect = scroll;
        inventory->contentPanel = content->Get<RectTransform>();
        inventory->panelGap = kGap;
    }

    float PanelX(int slot) const { return CanvasLayout::LocalPositionOf(*panels[slot]).x; }
    float ContentWidth() const { return CanvasLayout::RectOf(*content).size().x; }  // canvas scale is 1
    // Where a slot's anchor is on the screen, against the strip's middle (the content's anchor point).
    float AnchorOffsetOnScreen(int slot) const {
        vec3 screen = Camera::main()->WorldToScreenPoint(anchors[slot]->transform().position());
        return screen.x - CanvasLayout::RectOf(*strip).center().x;
    }

    Canvas* canvas = nullptr;
    Object* strip = nullptr;
    Object* content = nullptr;
    ScrollRect* scroll = nullptr;
    InventoryManager* inventory = nullptr;
    // Borrowed pointers into the world. Removing a slot destroys its panel and leaves the entry
    // here dangling, so take a Ref beforehand to check on it.
    std::vector<Object*> panels, anchors, pieces;
    std::vector<Image*> images;
};

}  // namespace whittle::test
