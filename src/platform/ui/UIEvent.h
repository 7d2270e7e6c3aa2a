#pragma once
#include <functional>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace whittle {

// A press event: calls bound in the scene file ("#id/Type.Operation") and listeners added in code,
// in that order.
class UIEvent {
public:
    struct BoundCall {
        Ref<Component> target;
        std::string operation;
        std::function<void(Component&)> call;
    };

    void AddListener(std::function<void()> listener) { listeners_.push_back(std::move(listener)); }
    void RemoveAllListeners() { listeners_.clear(); }
    void Invoke() const;
    size_t listenerCount() const { return listeners_.size(); }

    std::vector<BoundCall> bound;

private:
    std::vector<std::function<void()>> listeners_;
};

}  // namespace whittle
