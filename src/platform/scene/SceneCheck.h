#pragma once
#include <string>
#include <type_traits>
#include <typeindex>
#include <vector>

namespace whittle {

class Component;
class LoadContext;

// What a component needs from its scene to run, checked once its scene is loaded, so a scene
// that would fail mid-level is refused at load with its file and place instead. Unset
// references are checked for every field by TypeBuilder::RequireReferences.
class SceneCheck {
public:
    SceneCheck(const LoadContext& ctx, std::string at) : ctx_(ctx), at_(std::move(at)) {}

    template <class T>
    void AtLeast(const std::vector<T>& list, size_t count, const std::string& field, const std::string& why) const {
        if (list.size() < count)
            Fail(field, "needs at least " + std::to_string(count) + " entries " + why + ", found " +
                            std::to_string(list.size()));
    }
    // Sizes past what a phone can hold are refused before anything is made of them.
    template <class T>
    void Within(T value, T least, T most, const std::string& field, const std::string& what) const {
        if (!(value >= least && value <= most))
            Fail(field, what + " must be from " + Text(least) + " to " + Text(most) + ", found " + Text(value));
    }
    // The first T of the scene being loaded, or of what stays across loads (the launch scene's
    // services); null when there is none.
    template <class T>
    const T* Find() const {
        return dynamic_cast<const T*>(
            FindFirst(typeid(T), [](const Component& c) { return dynamic_cast<const T*>(&c) != nullptr; }));
    }
    [[noreturn]] void Fail(const std::string& field, const std::string& problem) const;

private:
    // Out of line, so that a component's checks need neither the load context nor streams.
    const Component* FindFirst(std::type_index key, bool (*test)(const Component&)) const;
    // A number as a stream writes it.
    template <class T>
    static std::string Text(T value) {
        if constexpr (std::is_floating_point_v<T>) return Number(static_cast<double>(value));
        else if constexpr (std::is_signed_v<T>) return Number(static_cast<long long>(value));
        else return Number(static_cast<unsigned long long>(value));
    }
    static std::string Number(double value);
    static std::string Number(long long value);
    static std::string Number(unsigned long long value);

    const LoadContext& ctx_;
    std::string at_;
};

}  // namespace whittle
