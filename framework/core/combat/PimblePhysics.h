#pragma once

#include <cstdint>
#include <functional>

#include "framework/core/combat/TargetQuery.h"

namespace saltpaw {

class Collider3D;

/// The queries of `PimblePhysics2D` for 3D colliders. A query sees at most 500 of them.
class PimblePhysics : public TargetQuery {
public:
    /// Says whether a target at a world position counts. An empty one takes them all.
    using PositionTest = std::function<bool(Vec3)>;

    static IHitable* GetTarget(const Collider3D* targetCollider);

    /// `isWallBlock` does not change the result.
    static int OverlapSphere(Vec3 position, float angleWidth, Vec3 direction, float radiusMin, float radiusMax,
                             std::uint32_t layerMask, Targets& targets, bool isWallBlock = false,
                             const PositionTest& isWithinCamera = {});
    static int OverlapBox(Vec3 position, Vec3 halfExtents, Quat orientation, Vec3 direction, std::uint32_t layerMask,
                          Targets& targets, const PositionTest& isWithinCamera = {});
    static int GetValidTarget(std::span<Collider3D* const> hits, Vec3 position, Vec3 direction, Targets& targets,
                              const PositionTest& isWithinCamera, const AngleCheckData& angleCheckData);

    /// By the angle from `forward` in the x-z plane, which runs one way round.
    static IHitable* GetNearestTargetByAngle(Vec3 position, Vec3 forward, int count, const Targets& targets);
};

}  // namespace saltpaw
