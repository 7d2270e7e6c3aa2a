#include "flow/VibrationManager.h"
#include "platform/services/Haptics.h"
#include "support/TestWorld.h"

namespace whittle::test {
namespace {

class Vibration : public TestWorld {
protected:
    void SetUp() override {
        TestWorld::SetUp();
        panel = &Make("panel");
        picture = &Make("button").Add<Image>();
        picture->sprite = initial;
        vm = &Make("vibration").Add<VibrationManager>();
        vm->panel = *panel;
        vm->activeButton = picture;
        vm->activeSprite = on;
        vm->closeSprite = off;
    }
    std::shared_ptr<Texture> initial = std::make_shared<Texture>(1, 1), on = std::make_shared<Texture>(1, 1),
                             off = std::make_shared<Texture>(1, 1);
    Object* panel = nullptr;
    Image* picture = nullptr;
    VibrationManager* vm = nullptr;
};

TEST_F(Vibration, TheButtonSwitchesCuesOffAndOnWithItsPicture) {
    EXPECT_EQ(picture->sprite, initial);  // only a press changes it
    vm->OpenCloseVibration();
    vm->Vibrate();
    vm->Success();
    EXPECT_EQ(Haptics::played().size(), 0u);
    EXPECT_EQ(picture->sprite, off);
    vm->OpenCloseVibration();
    EXPECT_EQ(picture->sprite, on);
    vm->Vibrate();
    vm->Vibrate();
    vm->Vibrate();  // one cue per call, even in one frame
    vm->Success();
    EXPECT_EQ(Haptics::count(HapticPattern::SoftImpact), 3);
    EXPECT_EQ(Haptics::count(HapticPattern::Success), 1);
}

TEST_F(Vibration, ThePanelButtonTogglesFromClosedWhateverTheSceneShowed) {
    ASSERT_TRUE(panel->activeSelf());
    vm->OpenClosePanel();
    EXPECT_TRUE(panel->activeSelf());
    vm->OpenClosePanel();
    EXPECT_FALSE(panel->activeSelf());
    vm->OpenClosePanel();
    EXPECT_TRUE(panel->activeSelf());
}

TEST_F(Vibration, ASecondManagerRemovesItselfAndANewSceneStartsWithCuesOn) {
    Object& other = Make("other");
    other.Add<VibrationManager>();
    EXPECT_EQ(other.Get<VibrationManager>(), nullptr);
    vm->OpenCloseVibration();
    Destroy(vm->object());
    auto& fresh = Make("fresh").Add<VibrationManager>();
    EXPECT_EQ(VibrationManager::singleton.get(), &fresh);
    EXPECT_TRUE(fresh.vibrationOn());
}

}  // namespace
}  // namespace whittle::test
