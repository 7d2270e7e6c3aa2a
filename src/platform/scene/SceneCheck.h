#pragma once
#include <string>
#include <vector>

#include "platform/core/Ref.h"
#include "platform/scene/LoadContext.h"

namespace whittle {

// What a component needs from its scene to run, checked once its scene is loaded, so a scene
// that would fail mid-level is refused at load with its file and place instead.
class SceneCheck {
public:
    SceneCheck(const LoadContext& ctx, std::string at) : ctx_(ctx), at_(std::move(at)) {}

    template <class T>
    void Set(const Ref<T>& ref, const std::string& field) const {
        if (!ref.alive()) Fail(field, "needs a reference, found none");
    }
    template <class T>
    void AllSet(const std::vector<Ref<T>>& refs, const std::string& field) const {
        for (size_t i = 0; i < refs.size(); ++i)
            if (!refs[i].alive()) ctx_.Fail(at_ + "/" + field + "/" + std::to_string(i), "needs a reference, found none");
    }
    template <class T>
    void AtLeast(const std::vector<T>& list, size_t count, const std::string& field, const std::string& why) const {
        if (list.size() < count)
            Fail(field, "needs at least " + std::to_string(count) + " entries " + why + ", found " +
                            std::to_string(list.size()));
    }
    [[noreturn]] void Fail(const std::string& field, const std::string& problem) const {
        ctx_.Fail(at_ + "/" + field, problem);
    }

private:
    const LoadContext& ctx_;
    std::string at_;
};

}  // namespace whittle
