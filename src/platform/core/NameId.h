#pragma once
#include <iosfwd>
#include <string>

namespace whittle {

// A name from a short fixed list (tags, layers), kept as its small id: comparing two is
// comparing ints, and a name is turned into its id once, where it is written or loaded.
// Each Kind has its own table of names; an id is stable for the life of the program.
template <class Kind>
class NameId {
public:
    NameId(const char* name) : id_(Intern(name)) {}
    NameId(const std::string& name) : id_(Intern(name)) {}

    int id() const { return id_; }
    const std::string& name() const { return NameOf(id_); }
    operator const std::string&() const { return name(); }

    friend bool operator==(NameId a, NameId b) { return a.id_ == b.id_; }

private:
    static int Intern(const std::string& name);
    static const std::string& NameOf(int id);

    int id_;
};

template <class Kind>
std::ostream& operator<<(std::ostream& out, NameId<Kind> name);

using Tag = NameId<struct TagNames>;
// At most 64 layers, so a LayerMask is one word of bits.
using Layer = NameId<struct LayerNames>;

}  // namespace whittle
