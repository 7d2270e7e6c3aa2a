#pragma once
#include <string>
#include <vector>

#include "flow/AutoplayScript.h"
#include "flow/Manager.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"

namespace whittle {

// The built-in player. It follows the level sequencer and, from the moment a level part is
// activated, feeds that part's AutoplayScript events to the pointer, as a person would press and
// drag. It also says when a part overran its limit and which frames deserve a shot.
class Autoplayer {
public:
    static constexpr double kShotAfterActivation = 2;  // game seconds
    static constexpr double kShotBeforeEnd = 0.1;
    static constexpr double kSlack = 30;  // a part may take twice its length and this much more

    // Step 1 of every frame, before the pointer is read.
    void Feed();

    // Set by Feed: "level1-part2-knife-start", "...-end" for the shots due in this frame.
    const std::vector<std::string>& shotsDue() const { return shotsDue_; }
    // One line naming the level part that has not ended within its limit; empty while play goes on.
    std::string Stalled() const;
    int levelsCompleted() const { return levelsCompleted_; }

private:
    void FollowScene(Manager* manager, double now);
    void BeginPart(const Manager& manager, double now);
    void EndPart(const Manager& manager, double now);
    double DueTime(const TimedPointerEvent& e) const;
    void QueueDue(double now);
    void Queue(const PointerEvent& event);
    void Shoot(const char* moment);
    double Limit() const { return 2 * length_ + kSlack; }
    std::string PartName() const;

    Ref<Manager> managerRef_;
    int part_ = -1;         // the level part playing, -1 before the first
    int level_ = 0;         // the player's level number, the "Level" setting
    double partStart_ = 0;  // game seconds
    double since_ = 0;      // last sign of progress: a scene, a part's start or end
    bool ended_ = false;
    bool levelCounted_ = false;
    std::string station_;
    double length_ = 0;  // game seconds the part's script runs
    std::vector<TimedPointerEvent> events_;
    size_t next_ = 0;  // index of the next event in events_
    bool held_ = false;
    vec2 lastPosition_{0, 0};  // screen pixels
    bool startShot_ = false, endShot_ = false;
    std::vector<std::string> shotsDue_;
    int levelsCompleted_ = 0;
    double now_ = 0;  // game seconds
};

}  // namespace whittle
