#pragma once
// Position, rotation and scale of an object, local to its parent, with the world pose derived and cached.
// Every object has exactly one, created with it, always its first component.
#include <vector>

#include "engine/core/Component.h"

namespace Engine {

class Transform final : public Component {
public:
    Vec3 Position() const;
    Quat Rotation() const;
    Vec3 LossyScale() const;
    void SetPosition(const Vec3& p);
    void SetRotation(const Quat& q);
    void SetPositionAndRotation(const Vec3& p, const Quat& q);

    const Vec3& LocalPosition() const { return localPosition; }
    const Quat& LocalRotation() const { return localRotation; }
    const Vec3& LocalScale() const { return localScale; }
    void SetLocalPosition(const Vec3& p);
    void SetLocalRotation(const Quat& q);
    void SetLocalScale(const Vec3& s);
    Vec3 EulerAngles() const;  // world, degrees in [0, 360)
    Vec3 LocalEulerAngles() const;
    void SetEulerAngles(const Vec3& degrees);
    void SetLocalEulerAngles(const Vec3& degrees);

    Vec3 Forward() const;
    Vec3 Right() const;
    Vec3 Up() const;
    void SetForward(const Vec3& forward);

    Mat4 LocalToWorldMatrix() const;
    Mat4 WorldToLocalMatrix() const;
    Vec3 TransformPoint(const Vec3& local) const;
    Vec3 InverseTransformPoint(const Vec3& world) const;
    Vec3 TransformDirection(const Vec3& local) const;  // rotation only
    Vec3 InverseTransformDirection(const Vec3& world) const;
    Vec3 TransformVector(const Vec3& local) const;     // rotation and scale
    Vec3 InverseTransformVector(const Vec3& world) const;

    void Translate(const Vec3& delta, bool worldSpace = false);
    void Rotate(const Vec3& eulerDegrees, bool worldSpace = false);
    void RotateAround(const Vec3& point, const Vec3& axis, float degrees);
    void LookAt(const Vec3& worldPoint, const Vec3& worldUp = Math::Up);
    void LookAt(const Transform& target, const Vec3& worldUp = Math::Up);

    // Hierarchy. Re-parenting keeps the world pose unless keepWorldPose is false.
    Transform* Parent() const { return parent; }
    void SetParent(Transform* newParent, bool keepWorldPose = true);
    Transform* Root();
    int ChildCount() const { return static_cast<int>(children.size()); }
    Transform* GetChild(int index) const;
    const std::vector<Transform*>& Children() const { return children; }
    int SiblingIndex() const;
    bool IsChildOf(const Transform& other) const;  // itself counts
    // First descendant (not itself) with that name, depth first, inactive ones included.
    Transform* FindDeep(const std::string& name) const;
    // Direct path below this one: "A/B/C".
    Transform* Find(const std::string& path) const;
    void DetachChildren();

private:
    friend class GameObject;
    friend class World;
    void MarkDirty();
    void UpdateWorld() const;

    Vec3 localPosition{0.0f};
    Quat localRotation{1, 0, 0, 0};
    Vec3 localScale{1.0f};
    Transform* parent = nullptr;         // non-owning; the hierarchy is kept consistent by the world
    std::vector<Transform*> children;    // non-owning
    mutable bool dirty = true;
    mutable Mat4 world{1.0f};
    mutable Quat worldRotation{1, 0, 0, 0};
};

}  // namespace Engine
