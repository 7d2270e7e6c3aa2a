#pragma once
#include "platform/render/OverlayBatch.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/InterfaceRenderer.h"
#include "platform/ui/RectTransform.h"
#include "support/TestWorld.h"

namespace whittle::test {

// A 540x960 screen (canvas scale 1) and helpers to build interface elements in canvas pixels.
class InterfaceTest : public TestWorld {
public:
    static inline const vec2 kCentre{270, 480};  // the screen's middle in pixels

protected:
    void SetUp() override {
        TestWorld::SetUp();
        OverlayBatch::instance().Clear();
    }
    void TearDown() override {
        OverlayBatch::instance().Clear();
        TestWorld::TearDown();
    }

    Canvas& MakeCanvas(int sortingOrder = 0) {
        Canvas& canvas = Make("Canvas").Add<Canvas>();
        canvas.sortingOrder = sortingOrder;
        return canvas;
    }
    // Centred on `centre`, given from the middle of the parent's rectangle.
    Object& Element(Object& parent, vec2 centre, vec2 size, const std::string& name = "Element") {
        Object& o = Make(name, &parent);
        auto& rt = o.Add<RectTransform>();
        rt.anchoredPosition = centre;
        rt.sizeDelta = size;
        return o;
    }
    Object& Element(Canvas& canvas, vec2 centre, vec2 size, const std::string& name = "Element") {
        return Element(canvas.object(), centre, size, name);
    }
    // What the interface draws now, whoever else empties the batch during the frame.
    const std::vector<OverlayBatch::Draw>& Drawn() {
        OverlayBatch::instance().Clear();
        InterfaceRenderer().Render();
        return OverlayBatch::instance().draws();
    }
};

}  // namespace whittle::test
