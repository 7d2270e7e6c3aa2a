/*
 * Keeps one growing table of names per Kind and translates both ways under that table's lock. The
 * explicit instantiations at the end supply the template bodies to other files, so a new Kind
 * needs its own there.
 */
#include "platform/core/NameId.h"

#include <deque>
#include <mutex>
#include <ostream>
#include <stdexcept>
#include <unordered_map>

namespace whittle {

namespace {

// The names of one kind: only ever grows, so ids and the names' addresses stay valid.
struct NameTable {
    std::mutex mutex;
    std::unordered_map<std::string, int> ids;
    // A deque leaves its elements in place on push_back, so the reference from NameOf stays good
    // after the lock is released.
    std::deque<std::string> names;
};

template <class Kind>
NameTable& TableOf() {
    static NameTable table;
    return table;
}

constexpr size_t kMaxLayers = 64;

}  // namespace

template <class Kind>
int NameId<Kind>::Intern(const std::string& name) {
    NameTable& table = TableOf<Kind>();
    std::lock_guard lock(table.mutex);
    // The id is the count before the name is added: the first name gets 0, the second 1.
    auto [it, added] = table.ids.try_emplace(name, static_cast<int>(table.names.size()));
    if (added) {
        if (std::is_same_v<Kind, LayerNames> && table.names.size() == kMaxLayers) {
            // Ids 0 to 63 are taken by now. The new entry is removed before the throw, or a second
            // try would find it and return 64.
            table.ids.erase(it);
            throw std::length_error("more than 64 layer names: '" + name + "'");
        }
        table.names.push_back(name);
    }
    return it->second;
}

template <class Kind>
const std::string& NameId<Kind>::NameOf(int id) {
    NameTable& table = TableOf<Kind>();
    std::lock_guard lock(table.mutex);
    return table.names[static_cast<size_t>(id)];
}

template <class Kind>
std::ostream& operator<<(std::ostream& out, NameId<Kind> name) {
    return out << name.name();
}

template class NameId<TagNames>;
template class NameId<LayerNames>;
template std::ostream& operator<<(std::ostream&, Tag);
template std::ostream& operator<<(std::ostream&, Layer);

}  // namespace whittle
