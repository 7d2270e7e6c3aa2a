#pragma once
#include "platform/core/Component.h"

namespace whittle {

// An interactive tool that reports its progress as the share of its work that is done.
class BaseController : public Component {
public:
    float complete = 0;  // share of the tool's work done, [0, 1]

    virtual void Enable() = 0;
    virtual void Disable() = 0;
    bool EndCheck() const { return complete > 0.9f; }
};

}  // namespace whittle
