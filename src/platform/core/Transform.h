#pragma once
#include <cstdint>
#include <vector>

#include "platform/core/Math.h"

namespace whittle {

class Object;

enum class Space { Self, World };

// Position, rotation and scale of a scene object, local to its parent. World values are
// computed from the parents whenever they are read, so they are never stale.
class Transform {
public:
    explicit Transform(Object& owner) : object_(&owner) { Touch(); }
    ~Transform();
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    Object& object() const { return *object_; }

    vec3 localPosition() const { return localPosition_; }
    quat localRotation() const { return localRotation_; }
    vec3 localScale() const { return localScale_; }
    vec3 localEulerAngles() const { return Math::ToEuler(localRotation_); }
    void SetLocalPosition(const vec3& p) {
        localPosition_ = p;
        Touch();
    }
    void SetLocalRotation(const quat& q) {
        localRotation_ = glm::normalize(q);
        Touch();
    }
    void SetLocalScale(const vec3& s) {
        localScale_ = s;
        Touch();
    }
    void SetLocalEulerAngles(const vec3& e) { SetLocalRotation(Math::Euler(e)); }

    vec3 position() const;
    quat rotation() const;
    vec3 lossyScale() const;
    vec3 eulerAngles() const { return Math::ToEuler(rotation()); }
    void SetPosition(const vec3& p);
    void SetRotation(const quat& q);
    void SetEulerAngles(const vec3& e) { SetRotation(Math::Euler(e)); }
    void SetPositionAndRotation(const vec3& p, const quat& q);

    vec3 forward() const { return rotation() * Math::Forward(); }
    vec3 up() const { return rotation() * Math::Up(); }
    vec3 right() const { return rotation() * Math::Right(); }

    mat4 localToWorldMatrix() const;
    mat4 worldToLocalMatrix() const;
    vec3 TransformPoint(const vec3& p) const;
    vec3 InverseTransformPoint(const vec3& p) const;
    vec3 TransformDirection(const vec3& d) const { return rotation() * d; }
    vec3 InverseTransformDirection(const vec3& d) const { return glm::inverse(rotation()) * d; }

    // Turns by Euler angles about the object's own axes (Self) or about the world axes.
    void Rotate(const vec3& euler, Space space = Space::Self);
    void Translate(const vec3& delta, Space space = Space::Self);
    void LookAt(const vec3& worldPoint, const vec3& worldUp = Math::Up());

    Transform* parent() const { return parent_; }
    // keepWorldPose: the object stays where it is in the world; otherwise its local values stay.
    void SetParent(Transform* newParent, bool keepWorldPose = true);
    const std::vector<Transform*>& children() const { return children_; }
    int childCount() const { return static_cast<int>(children_.size()); }
    Transform* GetChild(int index) const { return children_.at(index); }
    int siblingIndex() const;
    bool IsChildOf(const Transform& ancestor) const;
    Transform* root();

    // Changes whenever this transform or one above it changes, or it moves to another parent:
    // an equal stamp means the same world pose and the same parents.
    uint64_t worldStamp() const;
    // Rises with every change of any transform (main thread only).
    static uint64_t changeCount() { return changeCount_; }
    // The transforms changed after the change count was `since`, when they are a few and all still
    // here (main thread only): a reader then looks at those and their children, not at all.
    static bool ChangedSince(uint64_t since, std::vector<const Transform*>& changed);

private:
    // Stamps come from one rising counter, so the newest change on a chain is its largest.
    void Touch() {
        stamp_ = ++changeCount_;
        lastChanged_[changeCount_ % kLastChanged] = this;
    }
    static constexpr uint64_t kLastChanged = 8;
    static inline uint64_t changeCount_ = 0;
    static inline const Transform* lastChanged_[kLastChanged] = {};  // by change count, null once gone
    uint64_t stamp_ = 0;
    Object* object_;
    vec3 localPosition_{0, 0, 0};
    quat localRotation_{1, 0, 0, 0};
    vec3 localScale_{1, 1, 1};
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
};

}  // namespace whittle
