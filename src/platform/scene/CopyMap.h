#pragma once
#include <unordered_map>

namespace whittle {

class Object;
class Component;

// While copying objects: where each original went, so references inside the copy stay inside it.
struct CopyMap {
    std::unordered_map<const Object*, Object*> objects;
    std::unordered_map<const Component*, Component*> components;
};

}  // namespace whittle
