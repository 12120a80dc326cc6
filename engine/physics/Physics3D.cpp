/*
 * Answers overlap queries in space by testing one solid against each live collider in turn.
 * Colliders are listed while enabled and build their solid from the transform for every test, so a
 * query sees their present pose. Zero half extents mark a sphere, and Overlaps chooses the test by
 * that.
 */
#include "engine/physics/Physics3D.h"

#include <array>

#include "engine/assets/Fields.h"

namespace saltpaw {
namespace {

using Solid = Collider3D::Solid;
using LiveColliders = ActiveList<Collider3D>;

bool SphereOverlaps(const Solid& sphere, const Solid& other) {
    // In the other solid's own frame its box is square to the axes, so clamping finds its nearest
    // point. For half extents of 1, a centre at (3, 0, 0) clamps to (1, 0, 0), a distance of 2.
    const Vec3 local = Inverse(other.rotation) * (sphere.center - other.center);
    return Distance(local, glm::clamp(local, -other.halfExtents, other.halfExtents)) <= sphere.radius + other.radius;
}

std::array<Vec3, 3> AxesOf(const Solid& box) {
    return {box.rotation * Vec3(1, 0, 0), box.rotation * Vec3(0, 1, 0), box.rotation * Vec3(0, 0, 1)};
}

/// Two boxes are apart exactly when their shadows are apart on one of their axes, or on one that is square to two.
bool BoxesOverlap(const Solid& a, const Solid& b) {
    const auto aAxes = AxesOf(a);
    const auto bAxes = AxesOf(b);
    const auto areApartAlong = [&](Vec3 direction) {
        // The slack matters for parallel edges: their cross product is almost zero, and rounding
        // alone could then make the boxes seem apart.
        float reach = 1e-5f;
        for (int i = 0; i < 3; ++i) {
            // Adds half the length of each box's shadow on the direction.
            reach += std::abs(glm::dot(aAxes[i], direction)) * a.halfExtents[i];
            reach += std::abs(glm::dot(bAxes[i], direction)) * b.halfExtents[i];
        }
        return std::abs(glm::dot(b.center - a.center, direction)) > reach;
    };
    for (int i = 0; i < 3; ++i) {
        if (areApartAlong(aAxes[i]) || areApartAlong(bAxes[i])) return false;
        for (const Vec3& bAxis : bAxes) {
            if (areApartAlong(glm::cross(aAxes[i], bAxis))) return false;
        }
    }
    return true;
}

bool Overlaps(const Solid& a, const Solid& b) {
    if (a.halfExtents == Vec3{}) return SphereOverlaps(a, b);
    return b.halfExtents == Vec3{} ? SphereOverlaps(b, a) : BoxesOverlap(a, b);
}

int Overlap(const Solid& solid, std::uint32_t layerMask, std::span<Collider3D*> hits) {
    std::size_t count = 0;
    PerApp<LiveColliders>().ForEach([&](Collider3D& collider) {
        // Once `hits` is full, the remaining colliders are passed over. Layer 3 is looked at when
        // the mask has bit 3, the value 8.
        if (count == hits.size() || (layerMask >> collider.Object().Layer() & 1) == 0) return;
        if (Overlaps(solid, collider.WorldSolid())) hits[count++] = &collider;
    });
    return static_cast<int>(count);
}

}  // namespace

void Collider3D::Describe(Fields& fields) {
    fields("center", center);
}

void Collider3D::OnEnable() {
    PerApp<LiveColliders>().Add(_entry, *this);
}

void SphereCollider::Describe(Fields& fields) {
    Collider3D::Describe(fields);
    fields("radius", radius);
}

Solid SphereCollider::WorldSolid() const {
    // Mirrored objects have negative scales, so sizes count without sign: a radius of 0.5 at (1,
    // -3, 2) becomes 1.5.
    const Vec3 scale = glm::abs(GetTransform().WorldScale());
    return {.center = GetTransform().TransformPoint(center), .radius = radius * std::max({scale.x, scale.y, scale.z})};
}

void BoxCollider::Describe(Fields& fields) {
    Collider3D::Describe(fields);
    fields("size", size);
}

Solid BoxCollider::WorldSolid() const {
    const Transform& transform = GetTransform();
    return {transform.TransformPoint(center), glm::abs(size * transform.WorldScale()) / 2.0f, transform.Rotation()};
}

int Physics3D::OverlapSphere(Vec3 center, float radius, std::uint32_t layerMask, std::span<Collider3D*> hits) {
    return Overlap({.center = center, .radius = radius}, layerMask, hits);
}

int Physics3D::OverlapBox(Vec3 center, Vec3 halfExtents, Quat rotation, std::uint32_t layerMask,
                          std::span<Collider3D*> hits) {
    // The clamp in SphereOverlaps needs half extents that are not negative.
    return Overlap({center, glm::abs(halfExtents), rotation}, layerMask, hits);
}

}  // namespace saltpaw
