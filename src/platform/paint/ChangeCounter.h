#pragma once
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace whittle {

class Paintable;

// Counts the texels of a Paintable's paint texture that painting has changed.
class ChangeCounter : public Component {
public:
    Ref<Paintable> paintable;

    // 0 while no live paintable is watched.
    int Count() const;
};

}  // namespace whittle
