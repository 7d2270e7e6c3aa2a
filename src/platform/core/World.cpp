/*
 * Owns a scene's objects and drives them frame by frame. Step runs the fixed order of a frame:
 * clock, input, starts, systems, updates, sequences, tweens, rendering, and last the freeing of
 * what died and a requested load. Objects are either live at once or staged, when their callbacks
 * wait for Commit. Destroying ends an object's life immediately but leaves its memory until
 * FreeDestroyed, so code still running in that frame can hold pointers to it.
 */
#include "platform/core/World.h"

#include <algorithm>

#include "platform/core/Input.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"

namespace whittle {
namespace {
World* currentWorld = nullptr;

template <class F>
void ForEachLiveComponent(Object& o, F&& f) {
    // Callbacks may add components: walk a snapshot by index.
    for (size_t i = 0; i < o.components().size(); ++i) {
        Component* c = o.components()[i].get();
        if (c->alive()) f(*c);
    }
}

// Lists a parent before its children, and siblings in their order.
void Preorder(Object& root, std::vector<Object*>& out) {
    out.push_back(&root);
    for (Transform* child : root.transform().children()) Preorder(child->object(), out);
}
}  // namespace

World::World() { currentWorld = this; }

World::~World() {
    // Sequences and tweens stop first, while the components they work on still exist.
    sequences_.StopAll();
    tweens_.KillAll();
    systems_.clear();
    objects_.clear();
    // A world created later may already have taken the place, and must keep it.
    if (currentWorld == this) currentWorld = nullptr;
}

World& World::current() {
    if (!currentWorld) {
        Log::Error("no world is running");
        std::abort();
    }
    return *currentWorld;
}

bool World::exists() { return currentWorld != nullptr; }

void World::Step(double unscaledStep) {
    // A load held back at the end of the last step runs before the clock moves, so the new scene
    // gets this whole frame.
    if (loadHeld_) RunPendingLoad();  // still held from the last frame
    Time::Advance(unscaledStep);
    if (inputFeed_) inputFeed_();
    Input::BeginFrame();
    // Before the updates, so a component started now also gets its first Update in this frame.
    StartComponents();
    for (auto& s : systems_) s->Physics();
    for (auto& s : systems_) s->Pointer();
    UpdateComponents();
    for (auto& s : systems_) s->LateUpdate();
    sequences_.RunFramePhase();
    tweens_.Advance(Time::deltaTime());
    for (auto& s : systems_) s->Render();
    sequences_.RunEndOfFramePhase();
    // Waits until the frame's callbacks are over.
    FreeDestroyed();
    if (holdLoads_ && pendingLoad_) loadHeld_ = true;
    else RunPendingLoad();
}

void World::RunPendingLoad() {
    loadHeld_ = false;
    if (!pendingLoad_) return;
    // Moved out before the call, so a load that requests another one leaves that request pending
    // instead of having it cleared.
    auto load = std::move(pendingLoad_);
    pendingLoad_ = nullptr;
    load();
    ++loadsRun_;
    // Frees what the load destroyed now, not at the end of the next frame.
    FreeDestroyed();
}

void World::StartComponents() {
    // Components awoken by a Start wait for the next frame.
    const size_t count = unstarted_.size();
    bool any = false;
    // Walked by index, because a Start may add to the list and move its storage.
    for (size_t i = 0; i < count; ++i) {
        Component* c = unstarted_[i];
        if (c->alive() && !c->started_ && c->isActiveAndEnabled()) {
            // Set before the call, and the activity is noted as changed, because whether a
            // component updates depends on it.
            c->started_ = true;
            any = true;
            ActivityChanged();
            c->Start();
        }
    }
    // Components that are switched off stay listed and get their Start in the first frame that
    // finds them active.
    if (any) std::erase_if(unstarted_, [](const Component* c) { return c->started_ || !c->alive(); });
}

void World::UpdateComponents() {
    if (activityChanges_ != listedActivity_) ListUpdating();
    // The list holds while no update changes who updates; from a change on, each is checked.
    const uint64_t listed = listedActivity_;
    const auto end = updating_.end();
    auto next = updating_.begin();
    while (next != end && activityChanges_ == listed) (*next++)->Update();
    if (activityChanges_ == listed) return;
    const size_t updated = next - updating_.begin();
    // Goes on just behind the last component updated. With places 0, 3 and 7 listed and a change
    // during the second update, the pass resumes at place 4, so none is updated twice.
    UpdateFrom(updated == 0 ? 0 : updatingPlaces_[updated - 1] + 1);
}

void World::UpdateFrom(size_t awakeIndex) {
    // The size is read anew each time, as an Update may awaken more components. Those are not
    // started yet, so they are passed over until the next frame.
    for (size_t i = awakeIndex; i < awakeOrder_.size(); ++i) {
        Component* c = awakeOrder_[i];
        if (Updates(*c)) c->Update();
    }
}

void World::ListUpdating() {
    updating_.clear();
    updatingPlaces_.clear();
    for (size_t i = 0; i < awakeOrder_.size(); ++i) {
        if (!Updates(*awakeOrder_[i])) continue;
        updating_.push_back(awakeOrder_[i]);
        updatingPlaces_.push_back(i);
    }
    listedActivity_ = activityChanges_;
}

bool World::Updates(const Component& c) { return c.hasOwnUpdate_ && c.alive() && c.started_ && c.isActiveAndEnabled(); }

// The flag pairs the callbacks: OnDisable follows only an OnEnable. It changes before the call, so
// a switch made inside the callback does not repeat it.
void World::CallOnEnable(Component& c) {
    if (c.enabledCalled_) return;
    c.enabledCalled_ = true;
    c.OnEnable();
}

void World::CallOnDisable(Component& c) {
    if (!c.enabledCalled_) return;
    c.enabledCalled_ = false;
    c.OnDisable();
}

void World::NoteAwoken(Component& c) {
    c.awoken_ = true;
    awakeOrder_.push_back(&c);
    unstarted_.push_back(&c);
}

Object& World::CreateObject(std::string name) {
    Object& o = CreateStaged(std::move(name));
    o.committed_ = true;
    return o;
}

Object& World::CreateStaged(std::string name) {
    // Each object has its own allocation, so references to it hold when the list grows.
    objects_.push_back(std::make_unique<Object>(*this, std::move(name)));
    return *objects_.back();
}

void World::Commit(const std::vector<Object*>& roots) {
    std::vector<Object*> all;
    for (Object* r : roots) Preorder(*r, all);
    // The whole group is marked before any Awake runs, so an Awake that reaches another object of
    // the group finds it committed.
    for (Object* o : all) o->committed_ = true;
    for (Object* r : roots)
        if (r->alive() && r->activeInHierarchy()) Wake(*r);
}

// Drops objects without calling OnDisable or OnDestroy, and frees them at once, so no pointer to
// them may be used afterwards.
void World::Discard(const std::vector<Object*>& roots) {
    std::vector<Object*> all;
    for (Object* r : roots) Preorder(*r, all);
    for (Object* o : all) {
        for (auto& c : o->components_) c->EndLife();
        o->EndLife();
    }
    somethingDied_ = true;
    FreeDestroyed();
}

void World::Attach(Object& object, Component& component) {
    index_.Joined(component);
    // A staged or switched-off object only has the component indexed; Awake and OnEnable come
    // later from Wake.
    if (!object.committed_ || !object.activeInHierarchy()) return;
    NoteAwoken(component);
    component.Awake();
    // Asked again, because Awake may have destroyed or disabled the component or switched its
    // object off.
    if (component.alive() && component.enabled_ && object.activeInHierarchy()) CallOnEnable(component);
}

void World::CollectChanged(Object& root, std::vector<Object*>& out) const {
    // Objects below a switched-off one do not change with the root.
    out.push_back(&root);
    for (Transform* child : root.transform().children())
        if (child->object().active_) CollectChanged(child->object(), out);
}

void World::Wake(Object& root) {
    std::vector<Object*> changed;
    CollectChanged(root, changed);
    for (Object* o : changed) {
        // Earlier callbacks in this loop may have destroyed or switched off an object collected
        // before them.
        if (!o->alive() || !o->activeInHierarchy()) continue;
        ForEachLiveComponent(*o, [&](Component& c) {
            if (!c.awoken_) {
                NoteAwoken(c);
                c.Awake();
            }
            if (c.alive() && c.enabled_ && o->activeInHierarchy()) CallOnEnable(c);
        });
    }
}

// Stops the sequences for good: switching the object on again calls OnEnable but does not resume
// them.
void World::Sleep(Object& root) {
    std::vector<Object*> changed;
    CollectChanged(root, changed);
    for (Object* o : changed) {
        if (!o->alive()) continue;
        ForEachLiveComponent(*o, [&](Component& c) {
            sequences_.StopAll(c);
            CallOnDisable(c);
        });
    }
}

void World::ChangeActive(Object& object, bool active) {
    if (object.active_ == active) return;
    ActivityChanged();
    bool was = object.activeInHierarchy();
    object.active_ = active;
    // Below a switched-off parent the flag changes but the object stays inactive either way, so no
    // callbacks run.
    if (!InRunningWorld(object) || was == object.activeInHierarchy()) return;
    active ? Wake(object) : Sleep(object);
}

void World::ChangeEnabled(Component& c, bool enabled) {
    if (c.enabled_ == enabled) return;
    ActivityChanged();
    c.enabled_ = enabled;
    Object& o = c.object();
    // The new value is kept even when no callback is due; Wake reads it when the object becomes
    // active.
    if (!o.committed_ || !c.alive() || !o.activeInHierarchy() || !c.awoken_) return;
    enabled ? CallOnEnable(c) : CallOnDisable(c);
}

void World::Destroy(Object& object) {
    if (!object.alive()) return;
    std::vector<Object*> all;
    Preorder(object, all);
    // Collected before any life ends, since the callbacks below must reach exactly the components
    // that were alive.
    std::vector<Component*> gone;
    for (Object* o : all)
        for (auto& c : o->components_)
            if (c->alive()) gone.push_back(c.get());
    ActivityChanged();
    // Gone at once: references fail and lookups skip them before any callback runs.
    for (Component* c : gone) {
        c->EndLife();
        sequences_.StopAll(*c);
    }
    for (Object* o : all) o->EndLife();
    // Every OnDisable of the subtree comes before the first OnDestroy. Components that never awoke
    // get no OnDestroy.
    for (Component* c : gone) CallOnDisable(*c);
    for (Component* c : gone)
        if (c->awoken_) c->OnDestroy();
    // Takes the dead object off its living parent's list of children. Its own children died with
    // it and stay attached.
    if (object.transform().parent()) object.transform().SetParent(nullptr, false);
    somethingDied_ = true;
}

void World::Destroy(Component& c) {
    if (!c.alive()) return;
    ActivityChanged();
    c.EndLife();
    sequences_.StopAll(c);
    CallOnDisable(c);
    if (c.awoken_) c.OnDestroy();
    somethingDied_ = true;
}

void World::KeepAcrossLoads(Object& object) {
    // EndScene looks at roots only, so a kept object must be one; it stays where it is in the
    // world.
    if (object.transform().parent()) object.transform().SetParent(nullptr, true);
    object.keptAcrossLoads_ = true;
}

// One request is kept: a second before the load runs replaces the first.
void World::RequestLoad(std::function<void()> load) { pendingLoad_ = std::move(load); }

void World::EndScene() {
    // Works on a copied list, so Destroy callbacks may create objects meanwhile; those are not
    // destroyed by this pass.
    for (Object* root : roots())
        if (!root->keptAcrossLoads_) Destroy(*root);
    for (auto& s : systems_) s->SceneEnded();
}

void World::FreeDestroyed() {
    if (!somethingDied_) return;
    somethingDied_ = false;
    // The index lets go of dead components before their memory is freed below.
    index_.DropDestroyed();
    ActivityChanged();  // places in the Awake order move
    std::erase_if(awakeOrder_, [](Component* c) { return !c->alive(); });
    std::erase_if(unstarted_, [](Component* c) { return !c->alive(); });
    for (auto& o : objects_)
        if (o->alive()) std::erase_if(o->components_, [](const auto& c) { return !c->alive(); });
    // Children before parents is not needed: each object unhooks itself as it goes.
    std::erase_if(objects_, [](const auto& o) { return !o->alive(); });
}

std::vector<Object*> World::roots() const {
    std::vector<Object*> out;
    for (const auto& o : objects_)
        if (InRunningWorld(*o) && !o->transform().parent()) out.push_back(o.get());
    return out;
}

std::vector<Object*> World::objects() const {
    std::vector<Object*> out;
    for (const auto& o : objects_)
        if (InRunningWorld(*o)) out.push_back(o.get());
    return out;
}

// Looks through the objects in the order they were created, so among equal names the oldest wins.
Object* World::Find(const std::string& name) const {
    for (const auto& o : objects_)
        if (InRunningWorld(*o) && o->name == name) return o.get();
    return nullptr;
}

Object* World::FindWithTag(Tag tag) const {
    for (const auto& o : objects_)
        if (InRunningWorld(*o) && o->tag == tag) return o.get();
    return nullptr;
}

std::vector<Object*> World::FindAllWithTag(Tag tag) const {
    std::vector<Object*> out;
    for (const auto& o : objects_)
        if (InRunningWorld(*o) && o->tag == tag) out.push_back(o.get());
    return out;
}

}  // namespace whittle
