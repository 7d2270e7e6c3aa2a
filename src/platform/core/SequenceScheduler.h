#pragma once
#include <memory>
#include <vector>

#include "platform/core/Sequence.h"

namespace whittle {

class Component;

enum class WaitKind { None, Time, NextFrame, EndOfFrame };

struct SequenceState {
    co::coroutine_handle<> handle;
    Component* owner = nullptr;
    std::weak_ptr<const void> ownerLife;
    WaitKind wait = WaitKind::None;
    double wakeTime = 0;
    long requestedFrame = 0;
    bool requestedAtEndOfFrame = false;
    bool running = false;
    bool finished = false;
};

// Runs the timed sequences of one world, in the order they were started.
class SequenceScheduler {
public:
    ~SequenceScheduler();
    SequenceHandle Start(Component& owner, Sequence sequence);
    // Frame step 6: sequences waiting for the next frame or for a time that has come.
    void RunFramePhase();
    // Frame step 9: sequences waiting for the end of the frame.
    void RunEndOfFramePhase();
    void StopAll(const Component& owner);
    void StopAll();
    static void Stop(SequenceState& state);
    bool atEndOfFrame() const { return inEndOfFrame_; }
    size_t count() const;

private:
    void RunPhase(bool endOfFrame);
    void Resume(SequenceState& state);
    void Compact();

    std::vector<std::shared_ptr<SequenceState>> sequences_;
    bool inEndOfFrame_ = false;
};

}  // namespace whittle
