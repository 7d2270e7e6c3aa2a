#include "platform/core/StaticState.h"

#include <vector>

namespace whittle {
namespace {
// A function's static, so registrations from other sources' initialisers find it built.
std::vector<StaticState::Reset>& resets() {
    static std::vector<StaticState::Reset> list;
    return list;
}
}  // namespace

bool StaticState::Register(Reset reset) {
    resets().push_back(reset);
    return true;
}

void StaticState::ResetAll() {
    for (Reset reset : resets()) reset();
}

int StaticState::count() { return static_cast<int>(resets().size()); }

}  // namespace whittle
