#pragma once
#include <sstream>
#include <string>
#include <vector>

#include "platform/scene/LoadContext.h"

namespace whittle {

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
        if (!ctx_.findInScene) return nullptr;
        const Component* c =
            ctx_.findInScene(typeid(T), [](const Component& c) { return dynamic_cast<const T*>(&c) != nullptr; });
        return dynamic_cast<const T*>(c);
    }
    [[noreturn]] void Fail(const std::string& field, const std::string& problem) const {
        ctx_.Fail(field.empty() ? at_ : at_ + "/" + field, problem);
    }

private:
    template <class T>
    static std::string Text(T value) {
        std::ostringstream out;
        out << value;
        return out.str();
    }

    const LoadContext& ctx_;
    std::string at_;
};

}  // namespace whittle
