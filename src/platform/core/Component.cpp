#include "platform/core/Component.h"

#include "platform/core/Log.h"
#include "platform/core/World.h"

namespace whittle {

[[noreturn]] void FailDeadReference(const char* typeName) {
    Log::Error(std::string("a reference to a destroyed ") + typeName + " was used");
    std::abort();
}

Transform& Component::transform() const { return object_->transform(); }

void Component::SetEnabled(bool enabled) { object_->world().ChangeEnabled(*this, enabled); }

bool Component::isActiveAndEnabled() const { return alive() && enabled_ && object_->activeInHierarchy(); }

SequenceHandle Component::StartSequence(Sequence sequence) {
    return object_->world().sequences().Start(*this, std::move(sequence));
}

void Component::StopAllSequences() { object_->world().sequences().StopAll(*this); }

}  // namespace whittle
