#pragma once
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "platform/core/Lifetime.h"
#include "platform/core/NameId.h"
#include "platform/core/Transform.h"

namespace whittle {

class Component;
class World;

// A scene object: a transform, components, an active flag, a tag and a physics layer.
class Object : public Lifetime {
public:
    Object(World& world, std::string name);
    ~Object() override;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    std::string name;
    Tag tag = "Untagged";
    Layer layer = "Default";

    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }
    World& world() const { return *world_; }

    bool activeSelf() const { return active_; }
    bool activeInHierarchy() const;
    // Switching on runs Awake (first time) and OnEnable; switching off runs OnDisable and stops
    // the timed sequences of every component below.
    void SetActive(bool active);
    bool CompareTag(Tag t) const { return tag == t; }

    // The first live component of type T.
    template <class T>
    T* Get() const;
    template <class T>
    std::vector<T*> GetAll() const;
    // Depth first through the children, this object included.
    template <class T>
    T* GetInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetAllInChildren(bool includeInactive = false) const;
    template <class T>
    T* GetInParent() const;

    // Adds a component; on an active object it wakes at once.
    template <class T, class... Args>
    T& Add(Args&&... args);
    Component& AddComponent(std::unique_ptr<Component> component);

    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
    Object* parentObject() const;
    // This object, or the root above it, lives on across scene loads.
    bool keptAcrossLoads() const;

    // The id this object had in its scene file (empty for objects made in code).
    std::string sceneId;

private:
    friend class World;

    World* world_;
    Transform transform_;
    bool active_ = true;
    bool keptAcrossLoads_ = false;
    bool committed_ = false;  // belongs to the running world (false while a scene is still staged)
    std::vector<std::unique_ptr<Component>> components_;
};

}  // namespace whittle

#include "platform/core/Component.h"
#include "platform/core/ComponentCast.h"

namespace whittle {

// A component of exactly T is found by its type's name pointer, unique within the program; the
// others by the cast that their dynamic type is known to need.
template <class T>
T* ComponentAs(Component* c) {
    if (typeid(*c).name() == typeid(T).name()) return static_cast<T*>(c);
    return ComponentCast<T>::From(c);
}

template <class T>
T* Object::Get() const {
    for (const auto& c : components_)
        if (c->alive())
            if (auto* t = ComponentAs<T>(c.get())) return t;
    return nullptr;
}

template <class T>
std::vector<T*> Object::GetAll() const {
    std::vector<T*> all;
    for (const auto& c : components_)
        if (c->alive())
            if (auto* t = ComponentAs<T>(c.get())) all.push_back(t);
    return all;
}

template <class T>
T* Object::GetInChildren(bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy()) return nullptr;
    if (T* t = Get<T>()) return t;
    for (Transform* child : transform_.children())
        if (T* t = child->object().template GetInChildren<T>(includeInactive)) return t;
    return nullptr;
}

template <class T>
std::vector<T*> Object::GetAllInChildren(bool includeInactive) const {
    std::vector<T*> all;
    if (!includeInactive && !activeInHierarchy()) return all;
    for (T* t : GetAll<T>()) all.push_back(t);
    for (Transform* child : transform_.children())
        for (T* t : child->object().template GetAllInChildren<T>(includeInactive)) all.push_back(t);
    return all;
}

template <class T>
T* Object::GetInParent() const {
    for (const Object* o = this; o; o = o->parentObject())
        if (T* t = o->Get<T>()) return t;
    return nullptr;
}

template <class T, class... Args>
T& Object::Add(Args&&... args) {
    return static_cast<T&>(AddComponent(Component::Make<T>(std::forward<Args>(args)...)));
}

}  // namespace whittle
