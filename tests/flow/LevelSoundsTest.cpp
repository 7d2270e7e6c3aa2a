/*
 * Level 1 is played from scene 0 by an Autoplayer feeding the input, and the counts kept by Sounds
 * are checked afterwards. PlayLevel steps the world until the player reports one finished level
 * and meanwhile gathers the drop places that became active. One test matches those places against
 * the knocks heard, the other stores the sound switch as 0 before playing and expects an empty
 * record.
 */
#include <gtest/gtest.h>

#include <set>

#include "flow/Autoplayer.h"
#include "flow/VibrationManager.h"
#include "platform/scene/BuildList.h"
#include "platform/scene/SceneManager.h"
#include "platform/services/Sounds.h"
#include "platform/settings/Settings.h"
#include "support/TestWorld.h"
#include "table/DropPlaceManager.h"

namespace whittle::test {
namespace {

// Level 1 from the launch, played by the built-in player in process, with its sounds counted.
class LevelSounds : public TestWorld {
protected:
    void PlayLevel() {
        SceneManager::UseBuild(BuildList::Load(Paths::assetDir() / "build.json"));
        world().SetInputFeed([this] { player.Feed(); });
        SceneManager::LoadSceneNow(0);
        // Bounded at 150 seconds of frames, so a level that is not finished by then fails below
        // instead of looping forever.
        for (int f = 0; f < FramesFor(150) && player.levelsCompleted() == 0; ++f) {
            Step();
            ASSERT_EQ(player.Stalled(), "");
            // A place stays active over many frames; the set counts it once.
            for (DropPlaceManager* p : world().FindComponents<DropPlaceManager>())
                if (p->object().activeInHierarchy()) places.insert(p);
        }
        ASSERT_EQ(player.levelsCompleted(), 1);
    }
    Autoplayer player;
    std::set<DropPlaceManager*> places;
};

TEST_F(LevelSounds, EveryStationSoundsLikeItsWork) {
    PlayLevel();
    for (SoundCue cue : {SoundCue::Chips, SoundCue::Chop, SoundCue::Slice, SoundCue::Scrape, SoundCue::Knock,
                         SoundCue::Carve, SoundCue::Paint, SoundCue::Chime, SoundCue::Click})
        EXPECT_GT(Sounds::count(cue), 0) << "cue " << static_cast<int>(cue);
    EXPECT_EQ(Sounds::count(SoundCue::Knock), static_cast<int>(places.size())) << "one knock per piece set down";
    EXPECT_EQ(Sounds::count(SoundCue::Chime), 1) << "with the confetti";
}

TEST_F(LevelSounds, ALevelPlayedWithTheSoundSwitchedOffIsSilent) {
    Settings::SetInt(VibrationManager::kSoundKey, 0);
    PlayLevel();
    EXPECT_TRUE(Sounds::played().empty());
}

}  // namespace
}  // namespace whittle::test
