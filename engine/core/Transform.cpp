/*
 * Keeps a local pose per node and derives the world matrix and rotation from it on demand. Setters
 * write local values and mark the subtree dirty; world getters call UpdateWorld, which refreshes
 * stale ancestors first and then caches the result. World-space setters convert through the parent
 * before storing, so the local pose stays the single source of truth. Re-parenting edits both
 * sides of the link and then tells the world, because the active state depends on the parent.
 */
#include "engine/core/Transform.h"

#include <algorithm>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/World.h"

namespace Engine {

void Transform::MarkDirty() {
    if (dirty) {
        // Children of a dirty transform are dirty too, unless they were created after; check them anyway cheaply.
        for (Transform* c : children)
            if (!c->dirty) c->MarkDirty();
        return;
    }
    // Set before descending. Cached world values below this node depend on it, so the whole
    // subtree has to be recomputed on its next read.
    dirty = true;
    for (Transform* c : children) c->MarkDirty();
}

void Transform::UpdateWorld() const {
    if (!dirty) return;
    // Translation * rotation * scale written out, and the parent's product without the terms that are known zeros
    // (both matrices are affine): the numbers of the full matrix products for much less work.
    Mat4 local = glm::mat4_cast(localRotation);
    local[0] *= localScale.x;
    local[1] *= localScale.y;
    local[2] *= localScale.z;
    local[3] = Vec4(localPosition, 1.0f);
    if (parent) {
        // The parent must be current before its matrix is read; the recursion climbs until it
        // meets a clean ancestor or the root.
        parent->UpdateWorld();
        const Mat4& p = parent->world;
        // The three axis columns have w = 0, so the parent's translation p[3] is left out here and
        // added just for the position column below.
        for (int c = 0; c < 3; ++c) world[c] = p[0] * local[c][0] + p[1] * local[c][1] + p[2] * local[c][2];
        world[3] = p[0] * local[3][0] + p[1] * local[3][1] + p[2] * local[3][2] + p[3];
        // Rotation is tracked apart from the matrix because scale in the matrix would distort it.
        // Normalizing stops rounding error from growing down a deep chain.
        worldRotation = glm::normalize(parent->worldRotation * localRotation);
    } else {
        world = local;
        worldRotation = localRotation;
    }
    dirty = false;
}

Vec3 Transform::Position() const {
    UpdateWorld();
    return Vec3(world[3]);
}
Quat Transform::Rotation() const {
    UpdateWorld();
    return worldRotation;
}
Vec3 Transform::LossyScale() const {
    Vec3 s = localScale;
    // Multiplies scales per axis and ignores the rotations in between, so under a rotated,
    // unevenly scaled parent this is an approximation.
    for (Transform* p = parent; p; p = p->parent) s *= p->localScale;
    return s;
}

void Transform::SetPosition(const Vec3& p) {
    if (parent) localPosition = parent->InverseTransformPoint(p);
    else localPosition = p;
    MarkDirty();
}
void Transform::SetRotation(const Quat& q) {
    // World rotation is parent * local, so the inverse of the parent goes on the left to solve for
    // local.
    if (parent) localRotation = glm::normalize(glm::inverse(parent->Rotation()) * q);
    else localRotation = glm::normalize(q);
    MarkDirty();
}
void Transform::SetPositionAndRotation(const Vec3& p, const Quat& q) {
    SetPosition(p);
    SetRotation(q);
}
void Transform::SetLocalPosition(const Vec3& p) {
    localPosition = p;
    MarkDirty();
}
void Transform::SetLocalRotation(const Quat& q) {
    localRotation = glm::normalize(q);
    MarkDirty();
}
void Transform::SetLocalScale(const Vec3& s) {
    localScale = s;
    MarkDirty();
}
Vec3 Transform::EulerAngles() const { return Math::EulerAngles(Rotation()); }
Vec3 Transform::LocalEulerAngles() const { return Math::EulerAngles(localRotation); }
void Transform::SetEulerAngles(const Vec3& d) { SetRotation(Math::Euler(d)); }
void Transform::SetLocalEulerAngles(const Vec3& d) { SetLocalRotation(Math::Euler(d)); }

Vec3 Transform::Forward() const { return Rotation() * Math::Forward; }
Vec3 Transform::Right() const { return Rotation() * Math::Right; }
Vec3 Transform::Up() const { return Rotation() * Math::Up; }
void Transform::SetForward(const Vec3& f) { SetRotation(Math::LookRotation(f)); }

Mat4 Transform::LocalToWorldMatrix() const {
    UpdateWorld();
    return world;
}
Mat4 Transform::WorldToLocalMatrix() const { return glm::inverse(LocalToWorldMatrix()); }
Vec3 Transform::TransformPoint(const Vec3& p) const { return Vec3(LocalToWorldMatrix() * Vec4(p, 1.0f)); }
Vec3 Transform::InverseTransformPoint(const Vec3& p) const { return Vec3(WorldToLocalMatrix() * Vec4(p, 1.0f)); }
Vec3 Transform::TransformDirection(const Vec3& d) const { return Rotation() * d; }
Vec3 Transform::InverseTransformDirection(const Vec3& d) const { return glm::inverse(Rotation()) * d; }
// With w = 0 the translation drops out, leaving rotation and scale.
Vec3 Transform::TransformVector(const Vec3& v) const { return Vec3(LocalToWorldMatrix() * Vec4(v, 0.0f)); }
Vec3 Transform::InverseTransformVector(const Vec3& v) const { return Vec3(WorldToLocalMatrix() * Vec4(v, 0.0f)); }

void Transform::Translate(const Vec3& delta, bool worldSpace) {
    SetPosition(Position() + (worldSpace ? delta : TransformDirection(delta)));
}
void Transform::Rotate(const Vec3& e, bool worldSpace) {
    Quat q = Math::Euler(e);
    // Multiplying on the left turns about the world axes, on the right about the object's own
    // axes.
    if (worldSpace) SetRotation(q * Rotation());
    else SetLocalRotation(localRotation * q);
}
void Transform::RotateAround(const Vec3& point, const Vec3& axis, float degrees) {
    Quat q = Math::AngleAxis(degrees, axis);
    // The offset from the pivot is rotated and added back. The position is set first, but either
    // order works because neither setter reads the other's value.
    SetPosition(point + q * (Position() - point));
    SetRotation(q * Rotation());
}
void Transform::LookAt(const Vec3& p, const Vec3& up) {
    Vec3 d = p - Position();
    // A target closer than about one millionth of a unit gives no direction, so the rotation is
    // left as it is.
    if (glm::dot(d, d) < 1e-12f) return;
    SetRotation(Math::LookRotation(d, up));
}
void Transform::LookAt(const Transform& t, const Vec3& up) { LookAt(t.Position(), up); }

void Transform::SetParent(Transform* newParent, bool keepWorldPose) {
    if (newParent == parent) return;
    for (Transform* p = newParent; p; p = p->parent)
        if (p == this) return;  // would make a cycle
    // The world pose must be read before the links change, since afterwards the getters would
    // follow the new parent.
    Vec3 wp = Position();
    Quat wr = Rotation();
    Vec3 ws = LossyScale();
    if (parent) std::erase(parent->children, this);
    parent = newParent;
    if (parent) parent->children.push_back(this);
    if (keepWorldPose) {
        if (parent) {
            localPosition = parent->InverseTransformPoint(wp);
            localRotation = glm::normalize(glm::inverse(parent->Rotation()) * wr);
            Vec3 ps = parent->LossyScale();
            // Divides out the new parent's scale: world scale 6 under a parent of 2 gives local 3.
            // An axis where the parent is 0 gets 0 instead of a division by zero.
            localScale = Vec3(ps.x != 0 ? ws.x / ps.x : 0, ps.y != 0 ? ws.y / ps.y : 0, ps.z != 0 ? ws.z / ps.z : 0);
        } else {
            localPosition = wp;
            localRotation = wr;
            localScale = ws;
        }
    }
    MarkDirty();
    // Moving under an inactive parent, or out from one, can switch this object off or on, with the
    // callbacks that go with it.
    GetWorld().OnActiveChanged(GetGameObject());
}

Transform* Transform::Root() {
    Transform* t = this;
    while (t->parent) t = t->parent;
    return t;
}

Transform* Transform::GetChild(int index) const {
    if (index < 0 || index >= ChildCount()) return nullptr;
    return children[static_cast<size_t>(index)];
}

int Transform::SiblingIndex() const {
    if (!parent) return 0;
    auto it = std::find(parent->children.begin(), parent->children.end(), this);
    return static_cast<int>(it - parent->children.begin());
}

bool Transform::IsChildOf(const Transform& other) const {
    for (const Transform* t = this; t; t = t->parent)
        if (t == &other) return true;
    return false;
}

Transform* Transform::FindDeep(const std::string& name) const {
    for (Transform* c : children) {
        if (c->GetGameObject().Name() == name) return c;
        if (Transform* found = c->FindDeep(name)) return found;
    }
    return nullptr;
}

// Walks the path one segment at a time. "A/B" steps to child A, then to its child B; ".." goes up,
// while "." and empty segments stay put, so "A/" yields A. Among children of equal name the first
// is taken, with no return to the others if the rest of the path fails.
Transform* Transform::Find(const std::string& path) const {
    const Transform* cur = this;
    size_t start = 0;
    while (cur && start <= path.size()) {
        size_t slash = path.find('/', start);
        std::string part = path.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
        const Transform* next = nullptr;
        if (part == "..") next = cur->parent;
        else if (part.empty() || part == ".") next = cur;
        else
            for (Transform* c : cur->children)
                if (c->GetGameObject().Name() == part) {
                    next = c;
                    break;
                }
        cur = next;
        if (slash == std::string::npos) break;
        start = slash + 1;
    }
    // An empty path would end on this transform itself, so it is reported as not found.
    return const_cast<Transform*>(cur == this && path.empty() ? nullptr : cur);
}

void Transform::DetachChildren() {
    // SetParent erases from the children list, so the loop runs over a copy.
    auto copy = children;
    for (Transform* c : copy) c->SetParent(nullptr, true);
}

}  // namespace Engine
