/*
 * Runs coroutines across frames. Each wait records in the SequenceState what it waits for and in
 * which frame it asked; the two phases, called once a frame by the world's step, resume those that
 * are due. The scheduler owns a coroutine from Start on, and destroys its frame when it ends, is
 * stopped or loses its owner. Finished states leave the list at the end of a phase.
 */
#include "platform/core/SequenceScheduler.h"

#include <algorithm>

#include "platform/core/Component.h"
#include "platform/core/Log.h"
#include "platform/core/Object.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"

namespace whittle {
namespace {
SequenceState& StateOf(Sequence::Handle h) { return *h.promise().state; }

void Request(Sequence::Handle h, WaitKind kind, double wakeTime) {
    SequenceState& s = StateOf(h);
    s.wait = kind;
    s.wakeTime = wakeTime;
    // The frame of the request keeps a wait from ending in the frame it began, so Wait(0) still
    // resumes in the next one.
    s.requestedFrame = Time::frameCount();
    s.requestedAtEndOfFrame = World::current().sequences().atEndOfFrame();
}

bool Due(const SequenceState& s, bool endOfFrame) {
    long frame = Time::frameCount();
    switch (s.wait) {
        case WaitKind::NextFrame: return !endOfFrame && s.requestedFrame < frame;
        case WaitKind::Time:
            return !endOfFrame && s.requestedFrame < frame && Time::time() >= s.wakeTime - Time::kTolerance;
        // Asked for during updates, it comes due in the same frame; asked for in the end-of-frame
        // phase itself, only in the next frame.
        case WaitKind::EndOfFrame: return endOfFrame && (s.requestedFrame < frame || !s.requestedAtEndOfFrame);
        case WaitKind::None: return false;
    }
    return false;
}
}  // namespace

void Wait::await_suspend(Sequence::Handle h) const { Request(h, WaitKind::Time, Time::time() + seconds); }
void NextFrame::await_suspend(Sequence::Handle h) const { Request(h, WaitKind::NextFrame, 0); }
void EndOfFrame::await_suspend(Sequence::Handle h) const { Request(h, WaitKind::EndOfFrame, 0); }

void SequenceHandle::Stop() {
    if (auto s = state_.lock()) SequenceScheduler::Stop(*s);
}

bool SequenceHandle::running() const {
    auto s = state_.lock();
    return s && !s->finished;
}

SequenceScheduler::~SequenceScheduler() { StopAll(); }

SequenceHandle SequenceScheduler::Start(Component& owner, Sequence sequence) {
    if (!owner.object().activeInHierarchy()) {
        Log::Warning("a timed sequence was not started: its object '" + owner.object().name + "' is switched off");
        return {};
    }
    Sequence::Handle h = sequence.Release();
    auto state = std::make_shared<SequenceState>();
    state->handle = h;
    state->owner = &owner;
    state->ownerLife = owner.token();
    // Must be set before the first resume, since every wait finds its state through the promise.
    h.promise().state = state.get();
    sequences_.push_back(state);
    Resume(*state);
    return SequenceHandle(state);
}

void SequenceScheduler::Resume(SequenceState& s) {
    s.wait = WaitKind::None;
    s.running = true;
    s.handle.resume();
    s.running = false;
    // Stop may have been called from inside the coroutine. Its frame could not be destroyed while
    // running, so that happens here.
    if (s.handle.done() || s.finished) {
        s.finished = true;
        s.handle.destroy();
        s.handle = nullptr;
    }
}

void SequenceScheduler::Stop(SequenceState& s) {
    if (s.finished) return;
    s.finished = true;
    // A running coroutine is torn down by Resume once it reaches its next wait.
    if (!s.running && s.handle) {
        s.handle.destroy();
        s.handle = nullptr;
    }
}

void SequenceScheduler::RunFramePhase() { RunPhase(false); }

void SequenceScheduler::RunEndOfFramePhase() {
    // Waits requested while this is set are marked as made at the end of the frame, which Due
    // reads.
    inEndOfFrame_ = true;
    RunPhase(true);
    inEndOfFrame_ = false;
}

void SequenceScheduler::RunPhase(bool endOfFrame) {
    // Only sequences already waiting now: those started or re-queued during the phase wait.
    auto snapshot = sequences_;
    // The copied shared pointers keep each state alive even if a resumed sequence changes the
    // list.
    for (auto& s : snapshot) {
        if (s->finished) continue;
        // Checked before resuming, so the coroutine never wakes on a component that is gone.
        if (s->ownerLife.expired()) {
            Stop(*s);
            continue;
        }
        if (Due(*s, endOfFrame)) Resume(*s);
    }
    Compact();
}

void SequenceScheduler::StopAll(const Component& owner) {
    // Finished entries stay listed here; the next Compact removes them.
    for (auto& s : sequences_)
        if (s->owner == &owner) Stop(*s);
}

void SequenceScheduler::StopAll() {
    for (auto& s : sequences_) Stop(*s);
    Compact();
}

void SequenceScheduler::Compact() {
    std::erase_if(sequences_, [](const auto& s) { return s->finished && !s->running; });
}

size_t SequenceScheduler::count() const {
    return std::count_if(sequences_.begin(), sequences_.end(), [](const auto& s) { return !s->finished; });
}

}  // namespace whittle
