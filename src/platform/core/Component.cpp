#include "platform/core/Component.h"

#include "platform/core/Log.h"
#include "platform/core/World.h"

namespace whittle {

// Out of line: seen empty, the compiler would test every updating component for it before the call.
void Component::Update() {}

Transform& Component::transform() const { return object_->transform(); }

void Component::SetEnabled(bool enabled) { object_->world().ChangeEnabled(*this, enabled); }

bool Component::isActiveAndEnabled() const { return alive() && enabled_ && object_->activeInHierarchy(); }

SequenceHandle Component::StartSequence(Sequence sequence) {
    return object_->world().sequences().Start(*this, std::move(sequence));
}

void Component::StopAllSequences() { object_->world().sequences().StopAll(*this); }

}  // namespace whittle
