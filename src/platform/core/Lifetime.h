#pragma once
#include <memory>

namespace whittle {

// Shared by everything a Ref can point at: the token expires the moment the thing counts as gone,
// even though its memory lives until the end of the frame.
class Lifetime {
public:
    Lifetime() = default;
    Lifetime(const Lifetime&) : token_(std::make_shared<char>(0)) {}
    Lifetime& operator=(const Lifetime&) { return *this; }
    virtual ~Lifetime() = default;

    bool alive() const { return token_ != nullptr; }
    std::weak_ptr<const void> token() const { return token_; }

protected:
    void EndLife() { token_.reset(); }

private:
    std::shared_ptr<const void> token_ = std::make_shared<char>(0);
};

}  // namespace whittle
