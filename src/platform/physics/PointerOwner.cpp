/*
 * Turns the pointer's state into calls on one object's components. A press casts a ray from the
 * main camera and stores the object it hits; later calls send drags there until a release or
 * cancel ends the hold. No new cast is made in between.
 */
#include "platform/physics/PointerOwner.h"

#include <limits>

#include "platform/core/Input.h"
#include "platform/core/Object.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/render/Camera.h"

namespace whittle {
namespace {
template <class F>
void Send(Object& o, F&& call) {
    // A handler may add or remove components: walk by index and skip the gone.
    for (size_t i = 0; i < o.components().size(); ++i) {
        Component* c = o.components()[i].get();
        if (c->alive() && c->isActiveAndEnabled()) call(*c);
    }
}
}  // namespace

void PointerOwner::Pointer(PhysicsWorld& physics) {
    if (Input::pressed()) {
        Press(physics);
        return;
    }
    // The owner may have been destroyed during the hold; its drag and release are then dropped.
    if (!owner_.alive()) {
        owner_ = nullptr;
        return;
    }
    if (Input::held()) {
        Send(*owner_, [](Component& c) { c.OnPointerDrag(); });
    } else if (Input::released()) {
        // The field is cleared before the handlers run, so owner() is already null inside them.
        Ref<Object> owner = owner_;
        owner_ = nullptr;
        Send(*owner, [](Component& c) { c.OnPointerUp(); });
    } else if (Input::cancelled()) {
        Ref<Object> owner = owner_;
        owner_ = nullptr;
        Send(*owner, [](Component& c) { c.OnPointerCancel(); });
    }
}

void PointerOwner::Press(PhysicsWorld& physics) {
    // A press that hits nothing, or finds no camera, still ends the earlier hold.
    owner_ = nullptr;
    const Camera* camera = Camera::main();
    if (!camera) return;
    RaycastHit hit;
    const Ray ray = camera->ScreenPointToRay(Input::position());
    if (!physics.Raycast(ray, hit, std::numeric_limits<float>::infinity(), LayerMask::Default())) return;
    owner_ = hit.object();
    Send(*owner_, [](Component& c) { c.OnPointerDown(); });
}

}  // namespace whittle
