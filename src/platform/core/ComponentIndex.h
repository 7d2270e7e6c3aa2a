#pragma once
#include <memory>
#include <typeindex>
#include <unordered_map>
#include <vector>

namespace whittle {

class Component;
class Object;

// The world's components by type, so that a lookup by type does not test every object each
// frame. A type's list is gathered on its first lookup, in object then component order, and
// gathered again only after a component of that type joined. It may hold destroyed components
// and ones on staged objects: readers filter, and dead entries leave before their memory goes.
class ComponentIndex {
public:
    using Objects = std::vector<std::unique_ptr<Object>>;

    template <class T>
    const std::vector<Component*>& Of(const Objects& objects) {
        return Of(typeid(T), &IsA<T>, objects);
    }
    void Joined(const Component& component);
    void DropDestroyed();

private:
    using Test = bool (*)(const Component&);
    struct TypeList {
        Test matches = nullptr;
        std::vector<Component*> members;
        bool current = false;
    };

    template <class T>
    static bool IsA(const Component& c) {
        return dynamic_cast<const T*>(&c) != nullptr;
    }
    const std::vector<Component*>& Of(std::type_index type, Test matches, const Objects& objects);

    std::unordered_map<std::type_index, TypeList> lists_;
};

}  // namespace whittle
