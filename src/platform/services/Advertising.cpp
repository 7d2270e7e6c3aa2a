/*
 * Keeps a local advertising state in one static record: a key, an initialised flag, waiting
 * callbacks and a log of calls. SetKey is expected before Initialize, which otherwise warns but
 * still completes. Callbacks registered earlier wait for Initialize; later ones run at once.
 */
#include "platform/services/Advertising.h"

#include "platform/core/Log.h"
#include "platform/core/StaticState.h"

namespace whittle {
namespace {
struct Sdk {
    std::string key;
    bool initialized = false;
    std::vector<std::function<void()>> callbacks;
    std::vector<std::string> events;
};

Sdk& sdk() {
    static Sdk s;
    return s;
}
}  // namespace

void Advertising::RegisterInitializedCallback(std::function<void()> callback) {
    if (!callback) return;
    if (sdk().initialized) {
        callback();
        return;
    }
    sdk().callbacks.push_back(std::move(callback));
}

void Advertising::SetKey(std::string key) {
    sdk().key = std::move(key);
    sdk().events.push_back("SetKey");
}

void Advertising::Initialize() {
    Sdk& s = sdk();
    if (s.initialized) return;
    // Set before the callbacks run, so one that registers another has it called at once, and one
    // that calls Initialize returns without a second round.
    s.initialized = true;
    s.events.push_back("Initialize");
    if (s.key.empty()) Log::Warning("Advertising: initialised without a key; no ads will be served");
    // A callback may register another one; calling from a moved-out list keeps that safe.
    auto callbacks = std::move(s.callbacks);
    // A moved-from vector has no guaranteed content.
    s.callbacks.clear();
    for (auto& callback : callbacks) callback();
}

bool Advertising::initialized() { return sdk().initialized; }
bool Advertising::hasKey() { return !sdk().key.empty(); }
const std::vector<std::string>& Advertising::events() { return sdk().events; }
void Advertising::Reset() { sdk() = Sdk{}; }

namespace {
[[maybe_unused]] const bool advertisingResets = StaticState::Register(&Advertising::Reset);
}  // namespace

}  // namespace whittle
