#pragma once
#include <map>
#include <memory>
#include <string>
#include <typeindex>

#include "platform/scene/ComponentType.h"

namespace whittle {

template <class T>
class TypeBuilder;
template <class T>
const std::string& RegisteredName();

template <class M>
struct IsRef : std::false_type {};
template <class X>
struct IsRef<Ref<X>> : std::true_type {};
template <class M>
struct IsRefList : std::false_type {};
template <class X>
struct IsRefList<std::vector<Ref<X>>> : std::true_type {};

// Every component type the scene files can name.
class Registry {
public:
    static Registry& instance();

    template <class T>
    TypeBuilder<T> Add(const std::string& name);

    const ComponentType* Find(const std::string& name) const;
    const ComponentType* Find(std::type_index type) const;
    // The most derived registered type of this component.
    const ComponentType* TypeOf(const Component& c) const { return Find(typeid(c)); }

private:
    // Out of line, so that a component's registration does not build the maps' code again.
    ComponentType& Insert(const std::string& name, std::type_index type, ComponentType::Create create,
                          ComponentType::IsA isA);

    std::map<std::string, std::unique_ptr<ComponentType>> byName_;
    std::map<std::type_index, ComponentType*> byType_;
};

// "/2": the place of an entry in a list field. Out of line: GCC 12 inlines `"/" + std::string`
// into every registration and warns falsely of overlapping copies (-Wrestrict) there.
std::string ListEntryPlace(size_t i);

template <class T>
class TypeBuilder {
public:
    explicit TypeBuilder(ComponentType& type) : type_(type) {}

    template <class C, class M>
    TypeBuilder& Field(const std::string& name, M C::*member) {
        static_assert(std::is_base_of_v<C, T>);
        type_.ownFields.push_back(
            FieldInfo{name,
                      [member](Component& c, const json& j, const LoadContext& ctx, const std::string& at) {
                          FieldCodec<M>::Read(j, static_cast<C&>(c).*member, ctx, at);
                      },
                      [member](const Component& from, Component& to, const CopyMap& map) {
                          CopyValue(static_cast<const C&>(from).*member, static_cast<C&>(to).*member, map);
                      },
                      UnsetReferenceOf(member)});
        return *this;
    }

    // Every reference field, and every entry of a list of references, must be set in the scene.
    TypeBuilder& RequireReferences() {
        const ComponentType& type = type_;
        type_.ownChecks.push_back([&type](const Component& c, const SceneCheck& s) {
            for (const FieldInfo* f : type.fields())
                if (f->unsetReference)
                    if (auto place = f->unsetReference(c)) s.Fail(f->name + *place, "needs a reference, found none");
        });
        return *this;
    }

    // An operation a button in a scene may call: "#id/Type.Operation".
    template <class C>
    TypeBuilder& Operation(const std::string& name, void (C::*operation)()) {
        type_.ownOperations.emplace_back(name, [operation](Component& c) { (static_cast<C&>(c).*operation)(); });
        return *this;
    }

    // What the component needs from its scene, checked after loading (see SceneCheck).
    template <class F>
    TypeBuilder& Check(F check) {
        type_.ownChecks.push_back(
            [check](const Component& c, const SceneCheck& s) { check(static_cast<const T&>(c), s); });
        return *this;
    }

    // A one-per-scene component that this one calls in play: the scene must hold one (or keep one
    // from the launch scene), or it is refused at load.
    template <class N>
    TypeBuilder& Needs() {
        type_.ownChecks.push_back([](const Component& c, const SceneCheck& s) {
            if (!s.Find<N>())
                s.Fail("", c.object().sceneId + "/" + RegisteredName<T>() + ": needs a " + RegisteredName<N>() +
                               " in the scene, found none");
        });
        return *this;
    }

    template <class B>
    TypeBuilder& Base() {
        static_assert(std::is_base_of_v<B, T>);
        type_.base = typeid(B);
        return *this;
    }

private:
    template <class C, class M>
    static std::function<std::optional<std::string>(const Component&)> UnsetReferenceOf(M C::*member) {
        if constexpr (IsRef<M>::value) {
            return [member](const Component& c) -> std::optional<std::string> {
                if ((static_cast<const C&>(c).*member).alive()) return std::nullopt;
                return "";
            };
        } else if constexpr (IsRefList<M>::value) {
            return [member](const Component& c) -> std::optional<std::string> {
                const auto& list = static_cast<const C&>(c).*member;
                for (size_t i = 0; i < list.size(); ++i)
                    if (!list[i].alive()) return ListEntryPlace(i);
                return std::nullopt;
            };
        } else {
            return {};
        }
    }

    ComponentType& type_;
};

template <class T>
TypeBuilder<T> Registry::Add(const std::string& name) {
    ComponentType::Create create = nullptr;
    if constexpr (!std::is_abstract_v<T>) create = [] { return std::unique_ptr<Component>(Component::Make<T>()); };
    return TypeBuilder<T>(
        Insert(name, typeid(T), create, [](const Component& c) { return dynamic_cast<const T*>(&c) != nullptr; }));
}

template <class T>
const std::string& RegisteredName() {
    static const std::string unknown = "?";
    const ComponentType* t = Registry::instance().Find(typeid(T));
    return t ? t->name : unknown;
}

}  // namespace whittle

// Registers a component type once, at start-up, from its own source file:
//   WHITTLE_COMPONENT(Manager) { type.Field("waitTimes", &Manager::waitTimes); }
#define WHITTLE_COMPONENT(T)                                          \
    static void WhittleDescribe_##T(::whittle::TypeBuilder<T>& type); \
    [[maybe_unused]] static const bool whittleRegistered_##T = [] {   \
        auto builder = ::whittle::Registry::instance().Add<T>(#T);    \
        WhittleDescribe_##T(builder);                                 \
        return true;                                                  \
    }();                                                              \
    static void WhittleDescribe_##T([[maybe_unused]] ::whittle::TypeBuilder<T>& type)
