#pragma once
#include "platform/core/Ref.h"

namespace whittle {

class Object;
class PhysicsWorld;

// Who holds the pointer: the object whose collider took the press gets every later held frame's
// drag and the release, wherever the pointer is by then.
class PointerOwner {
public:
    void Pointer(PhysicsWorld& physics);
    Object* owner() const { return owner_.get(); }

private:
    void Press(PhysicsWorld& physics);

    Ref<Object> owner_;
};

}  // namespace whittle
