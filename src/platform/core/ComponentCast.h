#pragma once
#include <cstddef>
#include <limits>
#include <typeinfo>

namespace whittle {

class Component;

// dynamic_cast from a component to T, remembered per dynamic type. A failed dynamic_cast walks the
// whole class tree, and Object::Get asks it of every component of an object that is not what it
// looks for, frame after frame. Within one dynamic type the answer never changes: the offset from
// the Component part to the T part is fixed by that type's layout. Each thread keeps its own table,
// so workers need no lock.
template <class T>
class ComponentCast {
public:
    static T* From(Component* c) {
        const std::type_info* type = &typeid(*c);
        Table& table = table_;
        for (int i = 0; i < table.count; ++i)
            if (table.entries[i].type == type) return Apply(c, table.entries[i].offset);
        T* cast = dynamic_cast<T*>(c);
        if (table.count < kEntries) table.entries[table.count++] = {type, OffsetOf(c, cast)};
        return cast;
    }

private:
    static constexpr int kEntries = 48;
    static constexpr std::ptrdiff_t kNotA = std::numeric_limits<std::ptrdiff_t>::min();
    struct Entry {
        const std::type_info* type;
        std::ptrdiff_t offset;
    };
    // Plain data, zero at thread start, so reaching it needs no guard.
    struct Table {
        Entry entries[kEntries];
        int count;
    };

    static std::ptrdiff_t OffsetOf(Component* c, T* cast) {
        if (!cast) return kNotA;
        return reinterpret_cast<const char*>(cast) - reinterpret_cast<const char*>(c);
    }
    static T* Apply(Component* c, std::ptrdiff_t offset) {
        if (offset == kNotA) return nullptr;
        return reinterpret_cast<T*>(reinterpret_cast<char*>(c) + offset);
    }

    static thread_local Table table_;
};

template <class T>
thread_local typename ComponentCast<T>::Table ComponentCast<T>::table_;

}  // namespace whittle
