/*
 * Drives the strip's inventory directly, without a table, and checks the row of panels, the
 * flights of the pieces and the cues that go with them. Panels stand kGap apart and centred on the
 * content, so adding or removing one shifts its neighbours. Flights, scrolling and gliding need
 * stepped time before the check.
 */
#include <gtest/gtest.h>

#include "platform/physics/Rigidbody.h"
#include "platform/services/Haptics.h"
#include "support/ExpectNear.h"
#include "table/StripFixture.h"

namespace whittle::test {
namespace {

using InventoryStrip = StripFixture;

TEST_F(InventoryStrip, TheRowIsCentredAndAsWideAsItsPanels) {
    struct Row {
        int added;
        std::vector<float> xs;  // of slots 4, 1, 8 in the order they came
    };
    const int slots[] = {4, 1, 8};
    for (const Row& row : {Row{4, {0}}, Row{1, {-kGap / 2, kGap / 2}}, Row{8, {-kGap, 0, kGap}}}) {
        // The rows build on each other in one strip: one panel stands at 0, two at -80 and 80,
        // three at -160, 0 and 160, with widths 160, 320 and 480.
        inventory->AddObjWithoutAnimation(row.added);
        for (size_t k = 0; k < row.xs.size(); ++k) EXPECT_NEAR(PanelX(slots[k]), row.xs[k], 1e-3f);
        EXPECT_NEAR(ContentWidth(), kGap * float(row.xs.size()), 1e-3f);
    }
}

TEST_F(InventoryStrip, AddingScrollsTheSlotToTheMiddleOnlyWhenAsked) {
    inventory->AddObjWithoutAnimation(0);
    inventory->AddObjWithoutAnimation(1);
    inventory->AddObj(2, false);
    float before = inventory->contentPanel->anchoredPosition.x;
    StepSeconds(0.6);
    EXPECT_EQ(inventory->contentPanel->anchoredPosition.x, before);
    EXPECT_NEAR(PanelX(2), kGap, 1e-3f);

    inventory->AddObj(3, true);
    // As the fourth panel, slot 3 stands at 1.5 * 160 = 240 from the middle until the half second
    // of scrolling has run.
    EXPECT_GT(std::abs(AnchorOffsetOnScreen(3)), 100);
    StepSeconds(0.5);
    EXPECT_NEAR(AnchorOffsetOnScreen(3), 0, 0.5f);
}

TEST_F(InventoryStrip, APieceFliesOntoItsAnchorAndRidesAlongWhenTheStripScrolls) {
    pieces[2]->Add<Rigidbody>();  // it falls until the strip takes it
    inventory->AddObj(2, true);
    EXPECT_TRUE(strip->activeSelf());
    EXPECT_EQ(Haptics::count(HapticPattern::SoftImpact), 1);

    StepSeconds(0.5);
    EXPECT_EQ(pieces[2]->transform().parent(), &anchors[2]->transform());
    EXPECT_EQ(pieces[2]->Get<Rigidbody>(), nullptr);

    StepSeconds(1.0);
    Step();
    ExpectNear(pieces[2]->transform().position(), anchors[2]->transform().position(), 1e-5f);
    ExpectNear(pieces[2]->transform().localScale(), vec3(0.12f), 1e-5f);
    EXPECT_EQ(Haptics::count(HapticPattern::SoftImpact), 2);

    inventory->contentPanel->anchoredPosition.x += 120;
    Step();
    ExpectNear(pieces[2]->transform().position(), anchors[2]->transform().position(), 1e-5f);
    EXPECT_EQ(images[2]->fillAmount, 0);  // adding leaves the slot image alone

    // The strip closes by itself about 2.5 seconds after the add, with a third cue: 0.5 + 1.0 +
    // 0.9 still finds it open, and the next 0.1 closes it.
    StepSeconds(0.9);
    EXPECT_TRUE(strip->activeSelf());
    StepSeconds(0.1);
    EXPECT_FALSE(strip->activeSelf());
    EXPECT_EQ(Haptics::count(HapticPattern::SoftImpact), 3);
}

TEST_F(InventoryStrip, AReturnedPieceRefillsItsSlotInAThirdOfASecondAndLeavesTheRowAlone) {
    inventory->AddObjWithoutAnimation(5);
    inventory->AddObjWithoutAnimation(6);
    // Plays the part of a drag: the piece leaves its anchor and DisablePlace is called for the
    // slot, while its panel stays in the row.
    pieces[5]->transform().SetParent(nullptr, true);
    pieces[5]->transform().SetPosition({0, 3, 6});
    inventory->DisablePlace(5);
    float row = PanelX(6);

    inventory->AddBackObj(5);
    EXPECT_EQ(images[5]->fillAmount, 1);
    StepSeconds(0.3);
    Step();
    ExpectNear(pieces[5]->transform().position(), anchors[5]->transform().position(), 1e-5f);
    EXPECT_EQ(inventory->activePanels.size(), 2u);
    EXPECT_EQ(PanelX(6), row);
    EXPECT_FALSE(strip->activeSelf());
}

TEST_F(InventoryStrip, RemovingPanelsGlidesTheOthersTogetherAndTheLastLeavesNoWidth) {
    for (int slot : {0, 7, 8}) inventory->AddObjWithoutAnimation(slot);
    Ref<Object> panel = panels[7];
    inventory->RemoveObj(7);
    Step();
    EXPECT_FALSE(panel.alive());
    EXPECT_NEAR(ContentWidth(), 2 * kGap, 1e-3f);
    // The width drops from 480 to 320 by the next frame, while the panels take up to a second to
    // glide from -160 and 160 to -80 and 80.
    StepSeconds(1.0);
    EXPECT_NEAR(PanelX(0), -kGap / 2, 1e-3f);
    EXPECT_NEAR(PanelX(8), kGap / 2, 1e-3f);

    inventory->RemoveObj(0);
    inventory->RemoveObj(8);
    EXPECT_NEAR(ContentWidth(), 0, 1e-3f);
}

TEST_F(InventoryStrip, ASlotAddedTwiceCanStillBeRemoved) {
    inventory->AddObjWithoutAnimation(3);
    inventory->AddObjWithoutAnimation(3);
    inventory->AddObjWithoutAnimation(4);
    EXPECT_NEAR(ContentWidth(), 3 * kGap, 1e-3f);  // the second entry counts in the row
    // One call takes out both entries of slot 3, which leaves slot 4 alone in the middle.
    inventory->RemoveObj(3);
    StepSeconds(1.0);
    EXPECT_EQ(inventory->activePanels.size(), 1u);
    EXPECT_NEAR(PanelX(4), 0, 1e-3f);
}

TEST_F(InventoryStrip, BlockingStopsTheStripScrolling) {
    inventory->AddObjWithoutAnimation(0);
    strip->SetActive(true);
    Step();
    inventory->Block();
    PointerDown({270, 110});
    Step();
    Input::Queue({PointerAction::Move, {370, 110}});
    Step();
    EXPECT_EQ(inventory->contentPanel->anchoredPosition.x, 0);
    inventory->UnBlock();
    // The same press goes on after the block: the move from 370 to 320 counts as -50, and the 100
    // pixels moved while blocked are not made up for.
    Input::Queue({PointerAction::Move, {320, 110}});
    Step();
    EXPECT_NEAR(inventory->contentPanel->anchoredPosition.x, -50, 1e-3f);
}

}  // namespace
}  // namespace whittle::test
