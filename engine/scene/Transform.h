#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Math.h"

namespace saltpaw {

class SceneObject;

/// What stays as it is when a transform changes its parent.
enum class Keep { WorldPose, LocalPose };

/// Where a scene object is, and its place in the tree. World values are worked out when they are read, and cached.
class Transform final : public Tracked {
public:
    explicit Transform(SceneObject& object) : _object(object) {}

    SceneObject& Object() const { return _object; }
    const std::string& Name() const;

    Vec3 LocalPosition() const { return _localPosition; }
    Quat LocalRotation() const { return _localRotation; }
    Vec3 LocalScale() const { return _localScale; }
    void SetLocalPosition(Vec3 position) { Set(_localPosition, position); }
    void SetLocalRotation(Quat rotation) { Set(_localRotation, rotation); }
    void SetLocalScale(Vec3 scale) { Set(_localScale, scale); }

    Vec3 Position() const { return LocalToWorld().origin; }
    Vec2 Position2D() const { return Position(); }
    Quat Rotation() const;
    /// The product of the scales from here to the root; exact unless a rotation lies between uneven ones.
    Vec3 WorldScale() const;
    void SetPosition(Vec3 position);
    /// Keeps z.
    void SetPosition2D(Vec2 position) { SetPosition(ToVec3(position, Position().z)); }
    void SetRotation(Quat rotation);

    const Affine& LocalToWorld() const {
        if (_isStale) Refresh();
        return _world;
    }

    Vec3 TransformPoint(Vec3 local) const { return LocalToWorld().Point(local); }
    Vec3 InverseTransformPoint(Vec3 world) const;

    /// Differs from the last reading whenever the world pose may have changed since.
    std::uint32_t PoseVersion() const {
        if (_isStale) Refresh();
        return _poseVersion;
    }

    Transform* Parent() const { return _parent; }
    /// Becomes the last child of `parent`, or a root of its scene for null. Nothing happens under the same parent.
    void SetParent(Transform* parent, Keep keep = Keep::WorldPose);
    /// Also true of itself.
    bool IsChildOf(const Transform& ancestor) const;

    /// Copy the list before a walk that re-parents.
    const std::vector<Transform*>& Children() const { return _children; }
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsLastSibling();

    /// Follows a path of names, such as "Model/Head" or "../Pad"; "." is itself.
    Transform* Find(std::string_view path) const;
    /// The names from its root down to it, with slashes between them.
    std::string Path() const;

private:
    friend class World;

    template <class T>
    void Set(T& part, const T& value) {
        if (part == value) return;
        part = value;
        if (!_isStale) MarkStale();
    }

    void MarkStale();
    void Refresh() const;
    std::vector<Transform*>& Siblings() const;

    mutable Affine _world;
    mutable std::uint32_t _poseVersion = 0;
    mutable bool _isStale = true;  ///< Then so is everything below it.
    Vec3 _localPosition;
    Quat _localRotation;
    Vec3 _localScale{1, 1, 1};
    Transform* _parent = nullptr;
    std::vector<Transform*> _children;
    SceneObject& _object;
};

}  // namespace saltpaw
