/*
 * Turns a physics overlap into a list of targets that can be hit. Both overlap queries fill a
 * local buffer and pass the part in use to GetValidTarget, which filters it into the caller's
 * targets and returns how many passed. That count then goes with targets into a pick such as
 * GetNearestTargetByAngle.
 */
#include "framework/core/combat/PimblePhysics.h"

#include <array>

#include "engine/physics/Physics3D.h"
#include "framework/core/Pimble.h"

namespace saltpaw {
namespace {

using HitBuffer = std::array<Collider3D*, 500>;

}  // namespace

IHitable* PimblePhysics::GetTarget(const Collider3D* targetCollider) {
    return FindTarget("PimblePhysics", targetCollider);
}

int PimblePhysics::OverlapSphere(Vec3 position, float angleWidth, Vec3 direction, float radiusMin, float radiusMax,
                                 std::uint32_t layerMask, Targets& targets, bool /*isWallBlock*/,
                                 const PositionTest& isWithinCamera) {
    HitBuffer hits;
    const int count = Physics3D::OverlapSphere(position, radiusMax, layerMask, hits);
    return GetValidTarget({hits.begin(), hits.begin() + count}, position, direction, targets, isWithinCamera,
                          {true, angleWidth, radiusMin});
}

int PimblePhysics::OverlapBox(Vec3 position, Vec3 halfExtents, Quat orientation, Vec3 direction,
                              std::uint32_t layerMask, Targets& targets, const PositionTest& isWithinCamera) {
    HitBuffer hits;
    const int count = Physics3D::OverlapBox(position, halfExtents, orientation, layerMask, hits);
    return GetValidTarget({hits.begin(), hits.begin() + count}, position, direction, targets, isWithinCamera, {});
}

int PimblePhysics::GetValidTarget(std::span<Collider3D* const> hits, Vec3 position, Vec3 direction, Targets& targets,
                                  const PositionTest& isWithinCamera, const AngleCheckData& angleCheckData) {
    // The loop writes by index, up to one entry per hit, so the room must be there first. Entries
    // from the returned count on are not results of this query.
    AddSize(targets, static_cast<int>(hits.size()));
    std::size_t count = 0;
    for (const Collider3D* hit : hits) {
        IHitable* target = GetTarget(hit);
        if (!target) continue;
        const Vec3 at = PositionOf(*target);
        // The test is checked for being empty first, since calling an empty std::function throws.
        if ((isWithinCamera && !isWithinCamera(at)) || !target->IsHitable()) continue;
        if (IsInCone(at - position, direction, angleCheckData)) targets[count++] = target;
    }
    return static_cast<int>(count);
}

IHitable* PimblePhysics::GetNearestTargetByAngle(Vec3 position, Vec3 forward, int count, const Targets& targets) {
    // With forward along +z, a target towards -x measures 90 and one towards +x 270, so the first
    // is preferred.
    return Least(count, targets, [&](Vec3 at) { return Pimble::GetAngleRange360By3D(forward, at - position); });
}

}  // namespace saltpaw
