/*
 * Copies an object tree in two passes. CopyTree walks the original from the top down, creating
 * objects and components and recording in the CopyMap where each went. Only then does Instantiate
 * copy the registered fields, so that a reference to something later in the tree already finds its
 * copy. The finished root goes to World::Commit last.
 */
#include "platform/scene/Instantiate.h"

#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/scene/Registry.h"

namespace whittle {
namespace {
// A component whose fields wait for the second pass. `to` was created by the `type` registered for
// `from`, which the static casts in FieldInfo::copy depend on.
struct PendingCopy {
    const Component* from;
    Component* to;
    const ComponentType* type;
};

Object& CopyTree(World& world, const Object& from, Object* parent, CopyMap& map, std::vector<PendingCopy>& pending) {
    Object& to = world.CreateStaged(from.name);
    to.tag = from.tag;
    to.layer = from.layer;
    to.sceneId = from.sceneId;
    to.SetActive(from.activeSelf());
    if (parent) to.transform().SetParent(&parent->transform(), false);
    to.transform().SetLocalPosition(from.transform().localPosition());
    to.transform().SetLocalRotation(from.transform().localRotation());
    to.transform().SetLocalScale(from.transform().localScale());
    // References to objects absent from the map, such as those outside the tree, keep pointing at
    // the original target.
    map.objects[&from] = &to;
    for (const auto& c : from.components()) {
        if (!c->alive()) continue;
        const ComponentType* type = Registry::instance().TypeOf(*c);
        if (!type || !type->create) {
            Log::Warning("a copy of '" + from.name + "' leaves out a component of an unregistered type");
            continue;
        }
        Component& copy = to.AddComponent(type->create());
        copy.SetEnabled(c->enabled());
        map.components[c.get()] = &copy;
        pending.push_back({c.get(), &copy, type});
    }
    for (Transform* child : from.transform().children())
        if (child->object().alive()) CopyTree(world, child->object(), &to, map, pending);
    return to;
}
}  // namespace

Object& Instantiate(const Object& original, const vec3& position, const quat& rotation) {
    World& world = World::current();
    CopyMap map;
    std::vector<PendingCopy> pending;
    Object& root = CopyTree(world, original, nullptr, map, pending);
    for (const PendingCopy& p : pending)
        for (const FieldInfo* f : p.type->fields()) f->copy(*p.from, *p.to, map);
    // These replace the local position and rotation CopyTree gave the root. Its scale stays the
    // original's local scale.
    root.transform().SetPosition(position);
    root.transform().SetRotation(rotation);
    world.Commit({&root});
    return root;
}

Object& Instantiate(const Object& original) {
    return Instantiate(original, original.transform().position(), original.transform().rotation());
}

}  // namespace whittle
