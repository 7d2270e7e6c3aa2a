#pragma once
#include <cstddef>
#include <memory>
#include <string>
#include <typeinfo>
#include <type_traits>

namespace whittle {

// Using a reference that was never set, or whose target is gone, is a programming error: it logs
// the target's type by its readable name, and which of the two it was, and aborts.
[[noreturn]] void FailDeadReference(const char* mangledTypeName, bool neverSet);
// "DataManager" for whittle::DataManager; other names in full.
std::string ReadableTypeName(const char* mangledTypeName);

// A weak reference to an object or component: it knows whether its target is still alive.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : target_(target) {
        if (target) life_ = target->token();
    }
    Ref(T& target) : Ref(&target) {}
    template <class U>
    requires std::is_convertible_v<U*, T*> Ref(const Ref<U>& other) : target_(other.raw()), life_(other.life()) {}

    bool alive() const { return target_ && !life_.expired(); }
    explicit operator bool() const { return alive(); }
    T* get() const { return alive() ? target_ : nullptr; }
    T* operator->() const { return checked(); }
    T& operator*() const { return *checked(); }

    // The pointer whether or not it is alive; for identity and remapping only.
    T* raw() const { return target_; }
    const std::weak_ptr<const void>& life() const { return life_; }

    friend bool operator==(const Ref& a, const Ref& b) { return a.get() == b.get(); }
    friend bool operator==(const Ref& a, const T* b) { return a.get() == b; }

private:
    T* checked() const {
        if (!alive()) FailDeadReference(typeid(T).name(), target_ == nullptr);
        return target_;
    }

    T* target_ = nullptr;
    std::weak_ptr<const void> life_;
};

}  // namespace whittle
