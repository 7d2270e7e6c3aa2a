/*
 * Rebuilds the overlay batch each frame from the active interface elements. Render clears the
 * batch and visits the root canvases in order; DrawElement then walks each tree, adding an
 * element's images and texts before its children. The order of adding is the drawing order, and
 * InterfaceInput collects press targets along the same walk, so changing one calls for changing
 * the other.
 */
#include "platform/ui/InterfaceRenderer.h"

#include <optional>

#include "platform/core/Object.h"
#include "platform/render/OverlayBatch.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasLayout.h"
#include "platform/ui/Font.h"
#include "platform/ui/Image.h"
#include "platform/ui/internal/ImageMesh.h"
#include "platform/ui/Text.h"
#include "platform/ui/TextMesh.h"

namespace whittle {
namespace {
void DrawImage(const Image& image, const ScreenRect& rect) {
    auto triangles = ImageMesh::Build(rect, image.fillMethod, image.fillAmount, image.color);
    if (!triangles.empty()) OverlayBatch::instance().Add({std::move(triangles), image.sprite, false});
}

void DrawText(const Text& text, const ScreenRect& rect) {
    if (text.text.empty()) return;
    const Font* font = Font::Get(text.bold);
    // A face that could not be loaded leaves its text out while the rest still draws.
    if (!font) return;
    const Canvas* canvas = CanvasLayout::CanvasOf(text.object());
    // Text needs the scale besides the rectangle, which is already in screen pixels; outside a
    // canvas it is 1.
    float scale = canvas ? canvas->scaleFactor() : 1.0f;
    OverlayBatch::Draw draw = TextMesh::Build(text, *font, rect, scale);
    if (!draw.triangles.empty()) OverlayBatch::instance().Add(std::move(draw));
}
}  // namespace

void InterfaceRenderer::Render() {
    // The batch holds this frame only, whether or not a renderer drew the last one.
    OverlayBatch::instance().Clear();
    for (Canvas* canvas : Canvas::RootsInDrawOrder()) DrawCanvas(*canvas);
}

void InterfaceRenderer::DrawCanvas(const Canvas& canvas) { DrawElement(canvas.object()); }

void InterfaceRenderer::DrawElement(const Object& element) {
    // An inactive object ends the walk for its whole subtree, whereas a disabled component below
    // is skipped alone and the children still draw.
    if (!element.activeInHierarchy()) return;
    std::optional<ScreenRect> rect;  // laid out once, and only for elements that draw
    // Several images and texts on one object are added in component order and share one rectangle.
    for (const auto& c : element.components()) {
        if (!c->alive() || !c->isActiveAndEnabled()) continue;
        if (const auto* image = dynamic_cast<const Image*>(c.get())) {
            if (!rect) rect = CanvasLayout::RectOf(element);
            DrawImage(*image, *rect);
        } else if (const auto* text = dynamic_cast<const Text*>(c.get())) {
            if (!rect) rect = CanvasLayout::RectOf(element);
            DrawText(*text, *rect);
        }
    }
    for (const Transform* child : element.transform().children()) DrawElement(child->object());
}

}  // namespace whittle
