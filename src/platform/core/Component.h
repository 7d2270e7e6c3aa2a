#pragma once
#include <memory>
#include <string>
#include <type_traits>
#include <utility>

#include "platform/core/Lifetime.h"
#include "platform/core/Sequence.h"

namespace whittle {

class Object;
class Transform;
class Collider;

// A unit of behaviour on a scene object. One virtual per event; the engine calls them in the
// order of the frame (ARCHITECTURE.md, "The frame" and "Components and lifetime", has the rules).
class Component : public Lifetime {
public:
    Component() = default;
    Component(const Component&) = default;
    ~Component() override = default;

    // Once, when its object is first active in a committed world, whatever the enabled flag.
    virtual void Awake() {}
    // At once, inside the call that makes it enabled on an active object (after Awake the first time).
    virtual void OnEnable() {}
    // Once, in step 2 of the first frame that begins with it enabled.
    virtual void Start() {}
    // Every frame in step 5 while it is enabled and started, in Awake order; a type that keeps
    // this empty one is left out (Make).
    virtual void Update();
    // At once, inside the call that disables it, switches its object off or destroys it.
    virtual void OnDisable() {}
    // Once, when it or its object is destroyed (or its scene ends), if it was ever awoken.
    virtual void OnDestroy() {}
    // In step 3, once when an overlap with a trigger begins; `other` is the other side's collider.
    virtual void OnTriggerEnter(Collider& other) {}
    // In step 4 of the press frame, when the press lands first on its object's collider.
    virtual void OnPointerDown() {}
    // In step 4 of every later frame the pointer stays held, moved or not.
    virtual void OnPointerDrag() {}
    // In step 4 of the release frame, wherever the pointer is by then.
    virtual void OnPointerUp() {}
    // In step 4 of the frame the press was cancelled (the system took the touch, or the window
    // lost the focus) instead of released.
    virtual void OnPointerCancel() {}

    Object& object() const { return *object_; }
    Transform& transform() const;

    // The component's own flag.
    bool enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    // Its own flag set and its object active in the hierarchy.
    bool isActiveAndEnabled() const;
    bool started() const { return started_; }
    bool awoken() const { return awoken_; }

    // Runs the sequence at once up to its first wait; it belongs to this component.
    SequenceHandle StartSequence(Sequence sequence);
    void StopAllSequences();

    template <class T>
    T* Get() const;

    // Makes a component of type T, as Object::Add and the scene's types do. Step 5 leaves out one
    // whose Update is still the empty one of this class; a component made any other way is called.
    template <class T, class... Args>
    static std::unique_ptr<T> Make(Args&&... args);

private:
    friend class Object;
    friend class World;

    Object* object_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool enabledCalled_ = false;  // OnEnable ran and OnDisable has not yet
    bool hasOwnUpdate_ = true;
};

// T's Update is the one it inherits from Component: the name finds Component's own member. Overloads
// of Update make the name ambiguous, and such a type counts as having its own.
template <class T>
concept InheritsEmptyUpdate = std::is_same_v<decltype(&T::Update), void (Component::*)()>;

template <class T, class... Args>
std::unique_ptr<T> Component::Make(Args&&... args) {
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    component->hasOwnUpdate_ = !InheritsEmptyUpdate<T>;
    return component;
}

}  // namespace whittle

#include "platform/core/Object.h"

template <class T>
T* whittle::Component::Get() const {
    return object_->Get<T>();
}
