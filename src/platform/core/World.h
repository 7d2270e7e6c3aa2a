#pragma once
#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "platform/core/ComponentIndex.h"
#include "platform/core/Object.h"
#include "platform/core/SequenceScheduler.h"
#include "platform/core/WorldSystem.h"
#include "platform/tween/TweenRunner.h"

namespace whittle {

// The running game: every scene object, the frame loop, the timed sequences and tweens.
// One world is current at a time (the newest); the game reaches it through World::current().
class World {
public:
    World();
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    static World& current();
    static bool exists();

    // One frame of `unscaledStep` seconds, in the order of the frame.
    void Step(double unscaledStep);
    // Called each frame after time advances and before the pointer is read (scripted input).
    void SetInputFeed(std::function<void()> feed) { inputFeed_ = std::move(feed); }

    // A new, empty, active object at the scene root.
    Object& CreateObject(std::string name);
    // Objects under construction (scene loading, copies): no calls until Commit.
    Object& CreateStaged(std::string name);
    // Makes staged roots part of the world and wakes the active ones.
    void Commit(const std::vector<Object*>& roots);
    // Drops staged objects without any call, as if they never existed.
    void Discard(const std::vector<Object*>& roots);

    void Destroy(Object& object);
    void Destroy(Component& component);
    void KeepAcrossLoads(Object& object);

    // The last request wins; it runs at the end of the frame, after deferred destruction.
    void RequestLoad(std::function<void()> load);
    // Requested loads that have run, so a frame that loaded can be told apart.
    uint64_t loadsRun() const { return loadsRun_; }
    // A window holds a requested load back from the end of its frame, to cover the screen before
    // the long frame comes; it runs it with RunPendingLoad before the next step, which would run it
    // first otherwise. Nothing of the game happens in between, so game time is as without.
    void HoldLoads(bool hold) { holdLoads_ = hold; }
    bool loadHeld() const { return loadHeld_; }
    // Runs a requested load now, held or not.
    void RunPendingLoad();
    // Ends every live object but those kept across loads.
    void EndScene();

    // Live root objects in creation order.
    std::vector<Object*> roots() const;
    std::vector<Object*> objects() const;
    Object* Find(const std::string& name) const;
    Object* FindWithTag(Tag tag) const;
    std::vector<Object*> FindAllWithTag(Tag tag) const;
    template <class T>
    T* FindComponent() const;
    template <class T>
    std::vector<T*> FindComponents() const;

    SequenceScheduler& sequences() { return sequences_; }
    TweenRunner& tweens() { return tweens_; }

    template <class T>
    T* system() const;
    template <class T, class... Args>
    T& AddSystem(Args&&... args);

private:
    friend class Object;
    friend class Component;
    friend class Transform;

    // What Object::SetActive, Component::SetEnabled and Object::AddComponent ask of the world.
    void ChangeActive(Object& object, bool active);
    void ChangeEnabled(Component& component, bool enabled);
    void Attach(Object& object, Component& component);

    // Committed and not destroyed: what lookups and lifecycle calls see.
    static bool InRunningWorld(const Object& o) { return o.committed_ && o.alive(); }
    // OnEnable once until the next OnDisable, and the other way round.
    static void CallOnEnable(Component& c);
    static void CallOnDisable(Component& c);
    void StartComponents();
    void UpdateComponents();
    // Frame updates by full checks, from one place of the Awake order to its end.
    void UpdateFrom(size_t awakeIndex);
    void ListUpdating();
    static bool Updates(const Component& c);
    void NoteAwoken(Component& c);
    // Something that decides who updates changed: activity, parents (Transform::SetParent tells),
    // enabled flags, starts, deaths.
    void ActivityChanged() { ++activityChanges_; }
    void Wake(Object& root);
    void Sleep(Object& root);
    void CollectChanged(Object& root, std::vector<Object*>& out) const;
    void FreeDestroyed();

    std::vector<std::unique_ptr<Object>> objects_;
    mutable ComponentIndex index_;
    std::vector<Component*> awakeOrder_;
    std::vector<Component*> unstarted_;  // awoken and not started, in Awake order
    // The components that update this frame, in Awake order, and beside them their places in
    // the Awake order; valid while no activity changed since they were listed. The places are
    // apart so that the walk reads only the pointers, as a plain loop over components would.
    std::vector<Component*> updating_;
    std::vector<size_t> updatingPlaces_;
    uint64_t activityChanges_ = 0;
    uint64_t listedActivity_ = ~uint64_t(0);
    std::vector<std::unique_ptr<WorldSystem>> systems_;
    std::vector<std::type_index> systemTypes_;
    SequenceScheduler sequences_;
    TweenRunner tweens_;
    std::function<void()> pendingLoad_;
    uint64_t loadsRun_ = 0;
    bool holdLoads_ = false;
    bool loadHeld_ = false;  // asked for in the last step and not run yet
    std::function<void()> inputFeed_;
    bool somethingDied_ = false;
};

// The current world's operations, as the game writes them.
inline void Destroy(Object& object) { World::current().Destroy(object); }
inline void Destroy(Component& component) { World::current().Destroy(component); }
inline void KeepAcrossLoads(Object& object) { World::current().KeepAcrossLoads(object); }

template <class T>
T* World::FindComponent() const {
    for (Component* c : index_.Of<T>(objects_))
        if (c->alive() && InRunningWorld(c->object())) return ComponentAs<T>(c);
    return nullptr;
}

template <class T>
std::vector<T*> World::FindComponents() const {
    std::vector<T*> all;
    for (Component* c : index_.Of<T>(objects_))
        if (c->alive() && InRunningWorld(c->object())) all.push_back(ComponentAs<T>(c));
    return all;
}

template <class T>
T* World::system() const {
    for (size_t i = 0; i < systems_.size(); ++i)
        if (systemTypes_[i] == typeid(T)) return static_cast<T*>(systems_[i].get());
    return nullptr;
}

template <class T, class... Args>
T& World::AddSystem(Args&&... args) {
    systems_.push_back(std::make_unique<T>(std::forward<Args>(args)...));
    systemTypes_.push_back(typeid(T));
    return static_cast<T&>(*systems_.back());
}

}  // namespace whittle
