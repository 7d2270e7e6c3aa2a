#include "platform/core/Component.h"

#include "platform/core/Log.h"
#include "platform/core/World.h"

namespace whittle {

Transform& Component::transform() const { return object_->transform(); }

void Component::SetEnabled(bool enabled) { object_->world().ChangeEnabled(*this, enabled); }

bool Component::isActiveAndEnabled() const { return alive() && enabled_ && object_->activeInHierarchy(); }

SequenceHandle Component::StartSequence(Sequence sequence) {
    return object_->world().sequences().Start(*this, std::move(sequence));
}

void Component::StopAllSequences() { object_->world().sequences().StopAll(*this); }

}  // namespace whittle
