#pragma once
#include <memory>
#include <string>

namespace whittle {

// An OpenGL 3.3 core context with no window and a colour + depth framebuffer of a fixed size:
// EGL surfaceless (Mesa's software renderer does) first, a hidden SDL window otherwise.
// It is current from creation on.
class OffscreenContext {
public:
    // Null, with `problem` set to one line, when neither way works.
    static std::unique_ptr<OffscreenContext> Create(int width, int height, std::string& problem);
    ~OffscreenContext();

    unsigned framebuffer() const;
    int width() const { return width_; }
    int height() const { return height_; }
    // Which way it was made ("EGL surfaceless" or "SDL hidden window").
    const std::string& kind() const { return kind_; }

    struct Platform;
    // Made through Create only.
    struct Key {
        explicit Key() = default;
    };
    OffscreenContext(Key, int width, int height);

private:
    bool MakeFramebuffer(std::string& problem);

    int width_, height_;
    std::string kind_;
    std::unique_ptr<Platform> platform_;
};

}  // namespace whittle
