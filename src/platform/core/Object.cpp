/*
 * Ties an object to its parents and its world. Activity and the keep flag are worked out by
 * walking up the parents on each call, while switching and adding components are passed on to the
 * World.
 */
#include "platform/core/Object.h"

#include "platform/core/World.h"

namespace whittle {

Object::Object(World& world, std::string name) : name(std::move(name)), world_(&world), transform_(*this) {}

Object::~Object() {
    // Unhook from whatever is left of the hierarchy; the world frees whole subtrees together.
    if (transform_.parent()) transform_.SetParent(nullptr, false);
    // Walks a copy, since detaching a child may change the list.
    for (Transform* child : std::vector<Transform*>(transform_.children())) child->SetParent(nullptr, false);
}

bool Object::activeInHierarchy() const {
    for (const Object* o = this; o; o = o->parentObject())
        if (!o->active_) return false;
    return true;
}

void Object::SetActive(bool active) { world_->ChangeActive(*this, active); }

Component& Object::AddComponent(std::unique_ptr<Component> component) {
    Component& c = *component;
    c.object_ = this;
    // The owner is set and the component stored before the World hears of it.
    components_.push_back(std::move(component));
    world_->Attach(*this, c);
    return c;
}

bool Object::keptAcrossLoads() const {
    const Object* root = this;
    while (const Object* up = root->parentObject()) root = up;
    // Only the root's flag counts; one set on a child has no effect while it has a parent.
    return root->keptAcrossLoads_;
}

Object* Object::parentObject() const {
    Transform* p = transform_.parent();
    return p ? &p->object() : nullptr;
}

}  // namespace whittle
