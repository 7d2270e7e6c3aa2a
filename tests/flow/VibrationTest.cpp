/*
 * Tests the VibrationManager, whose two switches decide whether haptic and sound cues are played
 * and whose panel stops game time while open. SetUp builds a manager with its pictures and panel
 * by hand; NewLevel replaces it as a scene load would. The choices outlive the manager in
 * Settings, while the record of played cues sits in Haptics and Sounds, so tests read the effects
 * there. The textures stand for the on and off pictures and are told apart by identity.
 */
#include "flow/VibrationManager.h"
#include "platform/services/Haptics.h"
#include "platform/services/Sounds.h"
#include "platform/settings/Settings.h"
#include "support/TestWorld.h"

namespace whittle::test {
namespace {

class Vibration : public TestWorld {
protected:
    // The manager is added to an active object, so it wakes before these fields are filled. That
    // is why the button still has its initial picture until the first press, unlike after
    // NewLevel.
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
        vm->soundButton = &Make("soundButton").Add<Image>();
        vm->soundOnSprite = soundOn;
        vm->soundOffSprite = soundOff;
    }
    // A VibrationManager as a newly loaded level creates it: the old one is gone with its scene.
    VibrationManager& NewLevel() {
        // The old manager must be gone before the new one wakes, since a second manager removes
        // itself.
        Destroy(vm->object());
        Step();
        Image& button = Make("button").Add<Image>();
        button.sprite = on;  // the scene draws both switches as on
        Object& holder = Make("vibration");
        holder.SetActive(false);  // its fields are set before it wakes, as a scene load does
        vm = &holder.Add<VibrationManager>();
        vm->panel = *panel;
        vm->activeButton = &button;
        vm->activeSprite = on;
        vm->closeSprite = off;
        vm->soundButton = &Make("soundButton").Add<Image>();
        vm->soundButton->sprite = soundOn;
        vm->soundOnSprite = soundOn;
        vm->soundOffSprite = soundOff;
        // Wakes the manager with all its fields in place, so it can put the stored choices on both
        // buttons.
        holder.SetActive(true);
        picture = &button;
        return *vm;
    }
    // Equal in size, but separate objects: comparing the shared pointers tells which picture is
    // shown.
    std::shared_ptr<Texture> initial = std::make_shared<Texture>(1, 1), on = std::make_shared<Texture>(1, 1),
                             off = std::make_shared<Texture>(1, 1), soundOn = std::make_shared<Texture>(1, 1),
                             soundOff = std::make_shared<Texture>(1, 1);
    Object* panel = nullptr;
    Image* picture = nullptr;
    VibrationManager* vm = nullptr;
};

TEST_F(Vibration, TheButtonSwitchesCuesOffAndOnWithItsPicture) {
    EXPECT_EQ(picture->sprite, initial);  // only a press changes it
    // With nothing stored the cues are on, so the first press switches them off.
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

// The toggle follows the manager's own state, which begins as closed, and not the panel's. The
// panel is already showing here, so the first press leaves it showing, the second hides it and the
// third shows it again.
TEST_F(Vibration, ThePanelButtonTogglesFromClosedWhateverTheSceneShowed) {
    ASSERT_TRUE(panel->activeSelf());
    vm->OpenClosePanel();
    EXPECT_TRUE(panel->activeSelf());
    vm->OpenClosePanel();
    EXPECT_FALSE(panel->activeSelf());
    vm->OpenClosePanel();
    EXPECT_TRUE(panel->activeSelf());
}

TEST_F(Vibration, ASecondManagerRemovesItselfAndAFileWithoutTheChoicesReadsAsOn) {
    Object& other = Make("other");
    other.Add<VibrationManager>();
    // No step is needed in between: the surplus manager is gone as soon as Add returns.
    EXPECT_EQ(other.Get<VibrationManager>(), nullptr);
    EXPECT_TRUE(vm->vibrationOn());
    EXPECT_TRUE(vm->soundOn());
    EXPECT_FALSE(Settings::HasKey(VibrationManager::kVibrationKey)) << "nothing is written before a choice";
    EXPECT_FALSE(Settings::HasKey(VibrationManager::kSoundKey));
}

TEST_F(Vibration, TheSoundButtonSwitchesTheSoundsOffAndOnWithItsPicture) {
    vm->Sound(SoundCue::Chop);
    vm->OpenCloseSound();
    vm->Sound(SoundCue::Chop);
    // Two chops were asked for, but only the one before the press is counted.
    EXPECT_EQ(Sounds::count(SoundCue::Chop), 1);
    EXPECT_EQ(vm->soundButton->sprite, soundOff);
    vm->Vibrate();
    EXPECT_EQ(Haptics::count(HapticPattern::SoftImpact), 1) << "the two switches are apart";
    vm->OpenCloseSound();
    EXPECT_EQ(vm->soundButton->sprite, soundOn);
}

// Both choices are stored beside the level count: a new level scene and a new launch keep them.
TEST_F(Vibration, TheStoredChoicesSurviveANewLevelAndANewLaunch) {
    struct Case {
        bool vibration, sound;
    };
    // Covers the four combinations, each starting from the state the previous one left. Both on
    // comes last, which is what the stored values after the loop are checked against.
    for (Case c : {Case{false, true}, Case{true, false}, Case{false, false}, Case{true, true}}) {
        SCOPED_TRACE(std::string("vibration ") + (c.vibration ? "on" : "off") + ", sound " + (c.sound ? "on" : "off"));
        // The buttons can only toggle, so each is pressed just when the present state differs from
        // the wanted one.
        if (vm->vibrationOn() != c.vibration) vm->OpenCloseVibration();
        if (vm->soundOn() != c.sound) vm->OpenCloseSound();
        VibrationManager& level = NewLevel();
        EXPECT_EQ(level.vibrationOn(), c.vibration);
        EXPECT_EQ(level.soundOn(), c.sound);
        EXPECT_EQ(level.activeButton->sprite, c.vibration ? on : off) << "the picture shows the stored choice";
        Settings::Reload();  // a new launch reads the file again
        VibrationManager& launch = NewLevel();
        EXPECT_EQ(launch.vibrationOn(), c.vibration);
        EXPECT_EQ(launch.soundOn(), c.sound);
        EXPECT_EQ(launch.soundButton->sprite, c.sound ? soundOn : soundOff);
        launch.Vibrate();
        EXPECT_EQ(Haptics::played().empty(), !c.vibration);
        // Empties the record, so that the next case does not see this one's cue.
        Haptics::Reset();
    }
    EXPECT_EQ(Settings::GetInt("Vibration"), 1);
    EXPECT_EQ(Settings::GetInt("Sound"), 1);
}

// The 30 frames with the panel open add nothing to the clock, and the 6 after closing add just 6
// frames, so the paused time is not made up for. The last part destroys the manager while its
// panel is open and expects the time scale to return to 1.
TEST_F(Vibration, GameTimeStandsStillWhileThePanelIsOpenAndGoesOnWithoutAJump) {
    Step(6);
    const double before = Time::time();
    vm->OpenClosePanel();
    Step(30);
    EXPECT_DOUBLE_EQ(Time::time(), before);
    vm->OpenClosePanel();
    Step(6);
    EXPECT_NEAR(Time::time(), before + 6 * kFrame, 1e-9);
    vm->OpenClosePanel();
    Destroy(vm->object());
    Step();
    EXPECT_EQ(Time::timeScale(), 1) << "a scene unloaded with the panel open leaves time running";
}

}  // namespace
}  // namespace whittle::test
