/*
 * Draws the publisher's latest events as rows of text over a translucent box, rebuilding texts and
 * meshes on each Render call.
 */
#include "platform/services/PublisherDebugPanel.h"

#include "platform/core/Screen.h"
#include "platform/render/OverlayBatch.h"
#include "platform/services/PublisherAnalytics.h"
#include "platform/ui/Font.h"
#include "platform/ui/Text.h"
#include "platform/ui/TextMesh.h"

namespace whittle {

void PublisherDebugPanel::Render() {
    if (!PublisherAnalytics::debugPanelVisible()) return;
    const Font* font = Font::Get(false);
    auto lines = PublisherAnalytics::lastEvents(kLines);
    // Without a font or events not even the box is drawn.
    if (!font || lines.empty()) return;
    const float lineHeight = 16, margin = 8, width = Screen::width() * 0.9f;
    // Five lines give 16 * 5 + 8 = 88.
    const float height = lineHeight * lines.size() + margin;
    OverlayBatch& batch = OverlayBatch::instance();
    batch.AddQuad({margin, margin}, {margin + width, margin + height}, Color(0, 0, 0, 0.6f));
    Text label;
    label.fontSize = 13;
    label.alignment = TextAlignment::Left;
    label.color = Color(0.8f, 1, 0.8f, 1);
    for (size_t i = 0; i < lines.size(); ++i) {
        label.text = lines[i];
        // The oldest line gets the largest y: with five lines, row 0 spans 76 to 92 and row 4
        // spans 12 to 28.
        float top = margin + height - margin / 2 - lineHeight * i;
        ScreenRect row{{margin * 2, top - lineHeight}, {margin + width, top}};
        batch.Add(TextMesh::Build(label, *font, row, 1));
    }
}

}  // namespace whittle
