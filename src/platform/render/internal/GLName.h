#pragma once
#include <utility>

namespace whittle {

// Owns one OpenGL object name and deletes it with the function it was given. The context must
// still be current when it goes.
class GLName {
public:
    using Deleter = void (*)(unsigned);
    GLName() = default;
    GLName(unsigned id, Deleter deleter) : id_(id), deleter_(deleter) {}
    ~GLName() { Release(); }
    GLName(GLName&& o) noexcept : id_(std::exchange(o.id_, 0)), deleter_(o.deleter_) {}
    GLName& operator=(GLName&& o) noexcept {
        if (this != &o) {
            Release();
            id_ = std::exchange(o.id_, 0);
            deleter_ = o.deleter_;
        }
        return *this;
    }
    GLName(const GLName&) = delete;
    GLName& operator=(const GLName&) = delete;

    unsigned id() const { return id_; }
    explicit operator bool() const { return id_ != 0; }

private:
    void Release() {
        if (id_ && deleter_) deleter_(id_);
        id_ = 0;
    }
    unsigned id_ = 0;
    Deleter deleter_ = nullptr;
};

}  // namespace whittle
