#pragma once
#include <exception>
#include <memory>

#include "platform/core/Coroutine.h"

namespace whittle {

struct SequenceState;

// A timed sequence: a coroutine that runs across frames on the component that started it.
//   Sequence Manager::ActiveStream(int level) { co_await Wait(0.6); ...; }
//   StartSequence(ActiveStream(level));  // runs at once up to its first wait
class Sequence {
public:
    struct promise_type {
        SequenceState* state = nullptr;
        Sequence get_return_object() { return Sequence(co::coroutine_handle<promise_type>::from_promise(*this)); }
        co::suspend_always initial_suspend() noexcept { return {}; }
        co::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { std::terminate(); }
    };
    using Handle = co::coroutine_handle<promise_type>;

    explicit Sequence(Handle h) : handle_(h) {}
    Sequence(Sequence&& other) noexcept : handle_(other.handle_) { other.handle_ = nullptr; }
    Sequence& operator=(Sequence&&) = delete;
    Sequence(const Sequence&) = delete;
    ~Sequence() {
        if (handle_) handle_.destroy();
    }

    // The scheduler takes the coroutine over when the sequence is started.
    Handle Release() {
        Handle h = handle_;
        handle_ = nullptr;
        return h;
    }

private:
    Handle handle_;
};

// Wait this many seconds of game time (at the earliest in the next frame).
struct Wait {
    explicit Wait(double seconds) : seconds(seconds) {}
    double seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Sequence::Handle h) const;
    void await_resume() const noexcept {}
};

// Resume in the next frame, after the frame updates.
struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Sequence::Handle h) const;
    void await_resume() const noexcept {}
};

// Resume at the end of this frame (or of the next one when asked for at the end of a frame).
struct EndOfFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Sequence::Handle h) const;
    void await_resume() const noexcept {}
};

// What StartSequence gives back: stops the sequence at its next wait.
class SequenceHandle {
public:
    SequenceHandle() = default;
    explicit SequenceHandle(std::weak_ptr<SequenceState> state) : state_(std::move(state)) {}
    void Stop();
    bool running() const;

private:
    std::weak_ptr<SequenceState> state_;
};

}  // namespace whittle
