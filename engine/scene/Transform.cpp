/*
 * Works out world poses from the local ones and turns world values back into local ones. A change
 * marks the tree below as stale, and Refresh composes a matrix anew from the local pose and the
 * parent's matrix. Moves within the tree go through the World or the sibling lists, and end by
 * telling the World.
 */
#include "engine/scene/Transform.h"

#include <stdexcept>

#include "engine/scene/World.h"

namespace saltpaw {
namespace {

/// Along an axis that has been scaled to nothing, every answer is as good as `fallback`.
Vec3 Divide(Vec3 value, Vec3 scale, Vec3 fallback) {
    // With a fallback of (0, 0, 0), dividing (6, 5, 1) by (2, 0, 1) gives (3, 0, 1).
    for (int axis = 0; axis < 3; ++axis) {
        if (scale[axis] != 0) fallback[axis] = value[axis] / scale[axis];
    }
    return fallback;
}

Affine Compose(Vec3 position, Quat q, Vec3 scale) {
    // Each column is where a unit quaternion turns one axis, stretched by that axis's scale. A
    // quarter turn about z sends the x axis to (0, scale.x, 0).
    return {Vec3(1 - 2 * (q.y * q.y + q.z * q.z), 2 * (q.x * q.y + q.w * q.z), 2 * (q.x * q.z - q.w * q.y)) * scale.x,
            Vec3(2 * (q.x * q.y - q.w * q.z), 1 - 2 * (q.x * q.x + q.z * q.z), 2 * (q.y * q.z + q.w * q.x)) * scale.y,
            Vec3(2 * (q.x * q.z + q.w * q.y), 2 * (q.y * q.z - q.w * q.x), 1 - 2 * (q.x * q.x + q.y * q.y)) * scale.z,
            position};
}

}  // namespace

const std::string& Transform::Name() const {
    return _object.Name();
}

Quat Transform::Rotation() const {
    return _parent ? _parent->Rotation() * _localRotation : _localRotation;
}

Vec3 Transform::WorldScale() const {
    // Multiplies axis by axis and leaves rotation out, so it matches the matrix only while no
    // turned child lies below an unevenly scaled parent.
    return _parent ? _parent->WorldScale() * _localScale : _localScale;
}

void Transform::SetPosition(Vec3 position) {
    SetLocalPosition(_parent ? _parent->InverseTransformPoint(position) : position);
}

void Transform::SetRotation(Quat rotation) {
    // Solves parent * local = rotation for the local part; normalising keeps rounding errors from
    // building up.
    SetLocalRotation(_parent ? glm::normalize(Inverse(_parent->Rotation()) * rotation) : rotation);
}

Vec3 Transform::InverseTransformPoint(Vec3 world) const {
    // The outermost parent is undone first, then at each level the position, the rotation and the
    // scale, the reverse of how Compose applies them.
    const Vec3 inParent = _parent ? _parent->InverseTransformPoint(world) : world;
    return Divide(Inverse(_localRotation) * (inParent - _localPosition), _localScale, {});
}

void Transform::MarkStale() {
    _isStale = true;
    for (Transform* child : _children) {
        // A stale child can be skipped with all below it: refreshing a transform asks for its
        // parent's matrix first, so nothing fresh lies under something stale.
        if (!child->_isStale) child->MarkStale();
    }
}

void Transform::Refresh() const {
    _world = Compose(_localPosition, _localRotation, _localScale);
    if (_parent) {
        const Affine& outer = _parent->LocalToWorld();
        _world = {outer.Vector(_world.x), outer.Vector(_world.y), outer.Vector(_world.z), outer.Point(_world.origin)};
    }
    _isStale = false;
    ++_poseVersion;
}

void Transform::SetParent(Transform* parent, Keep keep) {
    if (parent == _parent) return;
    // IsChildOf counts the transform itself, so this also refuses making it its own parent.
    if (parent && parent->IsChildOf(*this)) throw std::logic_error(Path() + " cannot become a child of itself");

    // The world pose must be read before Move, while the old parent still shapes it.
    const Vec3 position = Position();
    const Quat rotation = Rotation();
    const Vec3 scale = WorldScale();
    World& world = World::Current();
    world.Move(_object, parent, parent ? parent->_object.GetScene() : _object.GetScene());
    if (keep == Keep::WorldPose) {
        SetPosition(position);
        SetRotation(rotation);
        // A world scale of 2 under a parent of scale 4 becomes 0.5. Where the parent's scale is 0,
        // the local scale stays as it was.
        SetLocalScale(parent ? Divide(scale, parent->WorldScale(), _localScale) : scale);
    }
    // Comes last, so that whatever it sets off finds the final pose.
    world.AfterMove(_object);
}

bool Transform::IsChildOf(const Transform& ancestor) const {
    return this == &ancestor || (_parent && _parent->IsChildOf(ancestor));
}

std::vector<Transform*>& Transform::Siblings() const {
    return _parent ? _parent->_children : _object.GetScene().roots;
}

int Transform::SiblingIndex() const {
    return static_cast<int>(std::ranges::find(Siblings(), this) - Siblings().begin());
}

void Transform::SetSiblingIndex(int index) {
    std::vector<Transform*>& siblings = Siblings();
    index = std::clamp(index, 0, static_cast<int>(siblings.size()) - 1);
    if (siblings[static_cast<std::size_t>(index)] == this) return;
    std::erase(siblings, this);
    // The index counts places after the removal: moving A to 1 in A, B, C gives B, A, C.
    siblings.insert(siblings.begin() + index, this);
    World::Current().AfterMove(_object);
}

void Transform::SetAsLastSibling() {
    // One past the end, which the clamp brings back to the last place.
    SetSiblingIndex(static_cast<int>(Siblings().size()));
}

Transform* Transform::Find(std::string_view path) const {
    // Takes one step and leaves the rest to the transform it reached. For "../Bell" that is the
    // parent, then its first child named Bell. A missing child, or ".." at a root, gives null and
    // ends the search.
    const std::string_view name = path.substr(0, path.find('/'));
    Transform* next = nullptr;
    if (name.empty() || name == ".") {
        next = &_object.GetTransform();
    } else if (name == "..") {
        next = _parent;
    } else if (const auto child = std::ranges::find(_children, name, &Transform::Name); child != _children.end()) {
        next = *child;
    }
    return next && name.size() < path.size() ? next->Find(path.substr(name.size() + 1)) : next;
}

std::string Transform::Path() const {
    return _parent ? _parent->Path() + "/" + Name() : Name();
}

}  // namespace saltpaw
