#pragma once
#include <memory>
#include <string>

namespace whittle {

// The desktop window: SDL2 with an OpenGL 3.3 core context and vsync. It feeds the mouse and
// touch into Input as one pointer and keeps Screen's size in step with the window.
class GameWindow {
public:
    // Null, with `problem` set to one line, when there is no display or no context.
    static std::unique_ptr<GameWindow> Open(const std::string& title, int width, int height, std::string& problem);
    ~GameWindow();

    // Handles the waiting events; false once the player closed the window or pressed Esc.
    bool PollEvents();
    void Present();
    // Ends the pointer's press without a release (the system took the touch); the finger that
    // made it no longer counts, and the next finger down is the pointer.
    void CancelPress();
    // False while the window rests: minimised or hidden (a hidden page in the browser).
    bool shown() const;
    // Sleeps until an event comes (at most `milliseconds`), so a resting window costs no processor.
    void WaitForEvents(int milliseconds) const;
    // Seconds since an arbitrary start, from the high-resolution counter.
    double Seconds() const;

    struct Platform;
    // Made through Open only.
    struct Key {
        explicit Key() = default;
    };
    explicit GameWindow(Key);

private:
    std::unique_ptr<Platform> platform_;
};

}  // namespace whittle
