/*
 * Stores each pose relative to the parent and works out world values by walking up the parents on
 * each read. World setters convert back into the parent's space before storing. Each change takes
 * a new stamp from one shared counter and notes the transform in a small ring, so readers can tell
 * cheaply whether, and where, something moved.
 */
#include "platform/core/Transform.h"

#include <algorithm>

#include <glm/gtc/matrix_transform.hpp>

#include "platform/core/Object.h"
#include "platform/core/World.h"

namespace whittle {

Transform::~Transform() {
    // The ring holds plain pointers. A null slot makes ChangedSince answer false instead of
    // handing out a destroyed transform.
    for (const Transform*& changed : lastChanged_)
        if (changed == this) changed = nullptr;
}

bool Transform::ChangedSince(uint64_t since, std::vector<const Transform*>& changed) {
    changed.clear();
    // The ring remembers 8 changes. At count 20, since 12 asks for changes 13 to 20 and can be
    // answered; since 11 asks for nine, the oldest already overwritten. On false the caller must
    // look at everything.
    if (since > changeCount_ || changeCount_ - since > kLastChanged) return false;
    for (uint64_t change = since + 1; change <= changeCount_; ++change) {
        const Transform* t = lastChanged_[change % kLastChanged];
        if (!t) return false;
        // One transform may fill several slots, but is listed once.
        if (std::find(changed.begin(), changed.end(), t) == changed.end()) changed.push_back(t);
    }
    return true;
}

vec3 Transform::position() const { return parent_ ? parent_->TransformPoint(localPosition_) : localPosition_; }

quat Transform::rotation() const { return parent_ ? parent_->rotation() * localRotation_ : localRotation_; }

// Multiplied axis by axis, so the skew of a turned child under an unevenly scaled parent is not
// shown.
vec3 Transform::lossyScale() const { return parent_ ? parent_->lossyScale() * localScale_ : localScale_; }

void Transform::SetPosition(const vec3& p) {
    localPosition_ = parent_ ? parent_->InverseTransformPoint(p) : p;
    Touch();
}

void Transform::SetRotation(const quat& q) {
    // Undoing the parent's rotation first makes the product read back as q. Normalising keeps
    // rounding errors from building up.
    localRotation_ = glm::normalize(parent_ ? glm::inverse(parent_->rotation()) * q : q);
    Touch();
}

void Transform::SetPositionAndRotation(const vec3& p, const quat& q) {
    SetPosition(p);
    SetRotation(q);
}

mat4 Transform::localToWorldMatrix() const {
    // Translation times rotation times scale, written out: the same values without two products.
    mat4 local = glm::mat4_cast(localRotation_);
    // Scaling the three axis columns equals multiplying by the scale matrix on the right.
    local[0] *= localScale_.x;
    local[1] *= localScale_.y;
    local[2] *= localScale_.z;
    local[3] = vec4(localPosition_, 1);
    return parent_ ? parent_->localToWorldMatrix() * local : local;
}

mat4 Transform::worldToLocalMatrix() const { return glm::inverse(localToWorldMatrix()); }

vec3 Transform::TransformPoint(const vec3& p) const { return vec3(localToWorldMatrix() * vec4(p, 1)); }

vec3 Transform::InverseTransformPoint(const vec3& p) const { return vec3(worldToLocalMatrix() * vec4(p, 1)); }

void Transform::Rotate(const vec3& euler, Space space) {
    // Multiplying on the right turns about the object's own axes, on the left about the world's.
    if (space == Space::Self) SetLocalRotation(localRotation_ * Math::Euler(euler));
    else SetRotation(Math::Euler(euler) * rotation());
}

void Transform::Translate(const vec3& delta, Space space) {
    // A Self delta is turned but not scaled: 1 unit forward is 1 world unit at any scale.
    SetPosition(position() + (space == Space::Self ? TransformDirection(delta) : delta));
}

void Transform::LookAt(const vec3& worldPoint, const vec3& worldUp) {
    SetRotation(Math::LookRotation(worldPoint - position(), worldUp, rotation()));
}

void Transform::SetParent(Transform* newParent, bool keepWorldPose) {
    if (newParent == parent_ || newParent == this) return;
    if (newParent && newParent->IsChildOf(*this)) return;  // would make a loop
    // Read before unhooking, while the old parent still counts.
    vec3 worldPos = position();
    quat worldRot = rotation();
    vec3 worldScale = lossyScale();
    if (parent_) std::erase(parent_->children_, this);
    parent_ = newParent;
    if (parent_) parent_->children_.push_back(this);
    object_->world().ActivityChanged();  // a parent decides whether an object is active
    Touch();
    if (!keepWorldPose) return;
    SetPosition(worldPos);
    SetRotation(worldRot);
    vec3 parentScale = parent_ ? parent_->lossyScale() : vec3(1);
    auto safeDiv = [](float a, float b) { return b == 0 ? a : a / b; };
    // World scale 2 under a parent scale of 4 gives a local 0.5. On an axis where the parent's
    // scale is 0, the world value is kept.
    localScale_ = vec3(safeDiv(worldScale.x, parentScale.x), safeDiv(worldScale.y, parentScale.y),
                       safeDiv(worldScale.z, parentScale.z));
    Touch();
}

int Transform::siblingIndex() const {
    if (!parent_) return 0;
    auto it = std::find(parent_->children_.begin(), parent_->children_.end(), this);
    return static_cast<int>(it - parent_->children_.begin());
}

// The search starts at this transform itself, so a transform counts as its own child.
bool Transform::IsChildOf(const Transform& ancestor) const {
    for (const Transform* t = this; t; t = t->parent_)
        if (t == &ancestor) return true;
    return false;
}

uint64_t Transform::worldStamp() const {
    uint64_t stamp = stamp_;
    for (const Transform* t = parent_; t; t = t->parent_) stamp = std::max(stamp, t->stamp_);
    return stamp;
}

Transform* Transform::root() {
    Transform* t = this;
    while (t->parent_) t = t->parent_;
    return t;
}

}  // namespace whittle
