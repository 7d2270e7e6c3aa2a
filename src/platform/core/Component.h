#pragma once
#include <string>

#include "platform/core/Lifetime.h"
#include "platform/core/Sequence.h"

namespace whittle {

class Object;
class Transform;
class Collider;

// A unit of behaviour on a scene object. One virtual per event; the engine calls them in the
// order of the frame.
class Component : public Lifetime {
public:
    Component() = default;
    Component(const Component&) = default;
    ~Component() override = default;

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnTriggerEnter(Collider& other) {}
    virtual void OnPointerDown() {}
    virtual void OnPointerDrag() {}
    virtual void OnPointerUp() {}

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

private:
    friend class Object;
    friend class World;

    Object* object_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool enabledCalled_ = false;  // OnEnable ran and OnDisable has not yet
};

}  // namespace whittle

#include "platform/core/Object.h"

template <class T>
T* whittle::Component::Get() const {
    return object_->Get<T>();
}
