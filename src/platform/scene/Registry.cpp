/*
 * Keeps the table of component types and answers lookups that climb from a type to its bases. The
 * Registry owns the entries by name and points to the same ones by type. A base is looked up when
 * asked for, not when its subclass registers, so the two may register in either order.
 */
#include "platform/scene/Registry.h"

namespace whittle {

Registry& Registry::instance() {
    // Created on first use, so registrations running in other sources' static initialisers find it
    // ready.
    static Registry registry;
    return registry;
}

ComponentType& Registry::Insert(const std::string& name, std::type_index type, ComponentType::Create create,
                                ComponentType::IsA isA) {
    auto entry = std::make_unique<ComponentType>();
    entry->name = name;
    entry->type = type;
    entry->create = create;
    entry->isA = isA;
    // The entry lives on the heap, so this reference stays valid when its owner moves into the
    // map.
    ComponentType& ref = *entry;
    byType_[type] = &ref;
    byName_[name] = std::move(entry);
    return ref;
}

const ComponentType* Registry::Find(const std::string& name) const {
    auto it = byName_.find(name);
    return it == byName_.end() ? nullptr : it->second.get();
}

const ComponentType* Registry::Find(std::type_index type) const {
    auto it = byType_.find(type);
    return it == byType_.end() ? nullptr : it->second;
}

const ComponentType* ComponentType::baseType() const {
    // A base that was never registered also gives null and counts as no base.
    return base == typeid(void) ? nullptr : Registry::instance().Find(base);
}

std::vector<const FieldInfo*> ComponentType::fields() const {
    std::vector<const FieldInfo*> all;
    if (const ComponentType* b = baseType()) all = b->fields();
    // Base fields come first, so FindField prefers a base's field over an own one of the same
    // name.
    for (const FieldInfo& f : ownFields) all.push_back(&f);
    return all;
}

const FieldInfo* ComponentType::FindField(const std::string& fieldName) const {
    for (const FieldInfo* f : fields())
        if (f->name == fieldName) return f;
    return nullptr;
}

void ComponentType::Check(const Component& c, const SceneCheck& check) const {
    if (const ComponentType* b = baseType()) b->Check(c, check);
    for (const auto& f : ownChecks) f(c, check);
}

const std::function<void(Component&)>* ComponentType::FindOperation(const std::string& operation) const {
    // Own operations are searched first, so a subclass's hides its base's of the same name.
    for (const auto& [name, call] : ownOperations)
        if (name == operation) return &call;
    const ComponentType* b = baseType();
    return b ? b->FindOperation(operation) : nullptr;
}

std::string ListEntryPlace(size_t i) {
    std::string place = "/";
    return place += std::to_string(i);
}

}  // namespace whittle
