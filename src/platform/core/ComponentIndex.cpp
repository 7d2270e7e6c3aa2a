/*
 * Keeps one list of components per type and rebuilds it only on demand: a lookup gathers a stale
 * list, a join marks matching lists stale, and dead entries are erased in place without a new
 * gathering.
 */
#include "platform/core/ComponentIndex.h"

#include <algorithm>

#include "platform/core/Object.h"

namespace whittle {

const std::vector<Component*>& ComponentIndex::Of(std::type_index type, Test matches, const Objects& objects) {
    TypeList& list = lists_[type];
    if (list.current) return list.members;
    list.matches = matches;
    list.members.clear();
    for (const auto& o : objects)
        for (const auto& c : o->components())
            if (matches(*c)) list.members.push_back(c.get());
    list.current = true;
    return list.members;
}

void ComponentIndex::Joined(const Component& component) {
    // A stale list is skipped untested, since its next lookup gathers everything again anyway.
    for (auto& [type, list] : lists_)
        if (list.current && list.matches(component)) list.current = false;
}

void ComponentIndex::DropDestroyed() {
    for (auto& [type, list] : lists_) std::erase_if(list.members, [](const Component* c) { return !c->alive(); });
}

}  // namespace whittle
