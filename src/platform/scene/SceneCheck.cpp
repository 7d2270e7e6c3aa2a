/*
 * Connects a component's scene checks to the LoadContext, adding the field to the place of a
 * failure and passing searches to the loader's findInScene.
 */
#include "platform/scene/SceneCheck.h"

#include <sstream>

#include "platform/scene/LoadContext.h"

namespace whittle {

namespace {

template <class T>
std::string Streamed(T value) {
    std::ostringstream out;
    out << value;
    return out.str();
}

}  // namespace

void SceneCheck::Fail(const std::string& field, const std::string& problem) const {
    ctx_.Fail(field.empty() ? at_ : at_ + "/" + field, problem);
}

const Component* SceneCheck::FindFirst(std::type_index key, bool (*test)(const Component&)) const {
    // Calling an empty std::function would throw; null reads as "not found".
    if (!ctx_.findInScene) return nullptr;
    return ctx_.findInScene(key, test);
}

// Streams print 0.5 as "0.5", where std::to_string gives "0.500000".
std::string SceneCheck::Number(double value) { return Streamed(value); }
std::string SceneCheck::Number(long long value) { return Streamed(value); }
std::string SceneCheck::Number(unsigned long long value) { return Streamed(value); }

}  // namespace whittle
