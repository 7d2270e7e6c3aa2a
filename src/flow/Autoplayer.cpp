/*
 * Plays the level by feeding scripted pointer events. Once a frame, Feed compares its state with
 * the Manager's: a change of scene resets it, a newly activated part loads that part's script, and
 * a part's end closes it. In between, due events are queued and shots are named for this frame.
 * Stalled reads the times that Feed left behind, so it is meaningful after Feed has run.
 */
#include "flow/Autoplayer.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "platform/core/Input.h"
#include "platform/core/Object.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "platform/settings/Settings.h"

namespace whittle {
namespace {
std::string Seconds(double s) {
    char text[32];
    std::snprintf(text, sizeof text, "%.1f", s);
    return text;
}
}  // namespace

void Autoplayer::Feed() {
    now_ = Time::time();
    shotsDue_.clear();
    Manager* manager = Manager::singleton.alive() ? Manager::singleton.get() : nullptr;
    // Called without a manager too, so that leaving a scene clears the part and lets go of the
    // pointer.
    FollowScene(manager, now_);
    if (!manager) return;
    if (manager->activatedPart() != part_) BeginPart(*manager, now_);
    if (part_ < 0) return;
    if (!ended_ && manager->partEnding()) EndPart(*manager, now_);
    if (ended_) return;
    QueueDue(now_);
    // A script of 10 s has its shots due at 2 s and 9.9 s. One of 1 s has both at 0.9 s, since the
    // start shot is never due later than the end shot.
    double endShotAt = partStart_ + std::max(0.0, length_ - kShotBeforeEnd);
    double startShotAt = std::min(partStart_ + kShotAfterActivation, endShotAt);
    if (!startShot_ && now_ >= startShotAt - Time::kTolerance) Shoot("start");
    if (!endShot_ && now_ >= endShotAt - Time::kTolerance) Shoot("end");
}

// A new level scene (or none, between loads) starts the count of its parts afresh.
void Autoplayer::FollowScene(Manager* manager, double now) {
    // No manager now and none remembered is not enough to return: if a part is still marked as
    // playing, the state must be cleared.
    if (managerRef_.get() == manager && (manager || part_ < 0)) return;
    if (held_) Queue({PointerAction::Up, lastPosition_});
    managerRef_ = manager ? Ref<Manager>(manager) : Ref<Manager>();
    part_ = -1;
    levelCounted_ = false;
    since_ = now;
}

void Autoplayer::BeginPart(const Manager& manager, double now) {
    if (held_) Queue({PointerAction::Up, lastPosition_});  // a drag the last part left open
    part_ = manager.activatedPart();
    // Counted from the activation itself and not from this frame, so events keep their times even
    // if the part is noticed later.
    partStart_ = manager.activatedAt();
    since_ = now;
    ended_ = startShot_ = endShot_ = false;
    level_ = Settings::GetInt("Level");
    station_.clear();
    length_ = 0;
    events_.clear();
    next_ = 0;
    if (part_ < 0) return;
    const Ref<PartManager>& part = manager.managers[part_];
    // The first script that names the part is used. Without one the part gets no events and a
    // length of 0, which leaves it a limit of 30 s.
    for (const AutoplayScript* script : World::current().FindComponents<AutoplayScript>())
        if (script->part == part.get()) {
            station_ = script->station;
            length_ = script->length;
            events_ = script->events;
            return;
        }
}

void Autoplayer::EndPart(const Manager& manager, double now) {
    ended_ = true;
    since_ = now;
    // A part that ends before its shots were due still gets both, in its last frame.
    if (!startShot_) Shoot("start");
    if (!endShot_) Shoot("end");
    if (held_) Queue({PointerAction::Up, lastPosition_});
    // The end of the last part completes the level, and the flag lets it count once per scene.
    if (part_ + 1 >= static_cast<int>(manager.managers.size()) && !levelCounted_) {
        levelCounted_ = true;
        ++levelsCompleted_;
    }
}

// Due to the millisecond, as in the input scripts the level's script composes from the same events.
double Autoplayer::DueTime(const TimedPointerEvent& e) const { return std::round((partStart_ + e.time) * 1000) / 1000; }

// Several events may fall due in one frame; they are queued in script order.
void Autoplayer::QueueDue(double now) {
    while (next_ < events_.size() && now >= DueTime(events_[next_]) - Time::kTolerance) Queue(events_[next_++].event);
}

void Autoplayer::Queue(const PointerEvent& event) {
    Input::Queue(event);
    // Anything but a release counts as held, so that a scene or part change knows to send the
    // missing release at the last position.
    held_ = event.action != PointerAction::Up;
    lastPosition_ = event.position;
}

// Sets the flag first, so Feed asks for each shot once per part.
void Autoplayer::Shoot(const char* moment) {
    (std::string(moment) == "start" ? startShot_ : endShot_) = true;
    std::string station = station_.empty() ? "part" : station_;
    shotsDue_.push_back("level" + std::to_string(level_) + "-part" + std::to_string(part_) + "-" + station + "-" +
                        moment);
}

std::string Autoplayer::PartName() const {
    std::string name = "level " + std::to_string(level_) + ", part " + std::to_string(part_);
    if (!station_.empty()) return name + " (" + station_ + ")";
    // Needs a living manager and a part index of 0 or more, which Stalled checks before it calls
    // here.
    const Ref<PartManager>& part = managerRef_->managers[part_];
    return name + " (\"" + part->object().name + "\", which has no AutoplayScript)";
}

// Tells three waits apart: no part has begun, the current part is overrunning, or nothing has
// followed an ended part. A part whose script runs 20 s may take 70 s.
std::string Autoplayer::Stalled() const {
    if (!managerRef_.alive() || part_ < 0) {
        if (now_ - since_ <= kSlack + Time::kTolerance) return "";
        return "no level part began within " + Seconds(kSlack) + " s of game time";
    }
    if (!ended_) {
        if (now_ - partStart_ <= Limit() + Time::kTolerance) return "";
        return PartName() + " has not ended within " + Seconds(Limit()) + " s of game time";
    }
    if (now_ - since_ <= kSlack + Time::kTolerance) return "";
    return "no level part began within " + Seconds(kSlack) + " s of game time after " + PartName() + " ended";
}

}  // namespace whittle
