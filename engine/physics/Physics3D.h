#pragma once

#include <cstdint>
#include <span>

#include "engine/scene/SceneObject.h"

namespace saltpaw {

/// A solid that follows its object. It only answers the queries of `Physics3D`, and reports no triggers.
///
///     SphereCollider: {radius: 0.5, center: [0, 1, 0]}
///     BoxCollider: {size: [1, 2, 1]}
class Collider3D : public Component {
public:
    /// All that lies within `radius` of a box; one of the two has no size.
    struct Solid {
        Vec3 center;
        Vec3 halfExtents;
        Quat rotation;
        float radius = 0;
    };

    void Describe(Fields& fields) override;
    virtual Solid WorldSolid() const = 0;

protected:
    Vec3 center;

private:
    void OnEnable() override;
    void OnDisable() override { _entry.Leave(); }

    ActiveList<Collider3D>::Entry _entry;
};

class SphereCollider final : public Collider3D {
public:
    void Describe(Fields& fields) override;
    Solid WorldSolid() const override;

private:
    float radius = 0.5f;
};

class BoxCollider final : public Collider3D {
public:
    void Describe(Fields& fields) override;
    Solid WorldSolid() const override;

private:
    Vec3 size{1, 1, 1};
};

/// The queries of `Physics2D`, in space.
namespace Physics3D {

int OverlapSphere(Vec3 center, float radius, std::uint32_t layerMask, std::span<Collider3D*> hits);
int OverlapBox(Vec3 center, Vec3 halfExtents, Quat rotation, std::uint32_t layerMask, std::span<Collider3D*> hits);

}  // namespace Physics3D
}  // namespace saltpaw
