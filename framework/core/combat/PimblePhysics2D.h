#pragma once

#include <cstdint>

#include "framework/core/combat/TargetQuery.h"

namespace saltpaw {

class Collider2D;

/// Finds what can be hit now among the 2D colliders of an area. A query sees at most 100 colliders.
class PimblePhysics2D : public TargetQuery {
public:
    /// The `IHitable` on the collider's object. Null, with an error in the log, when there is none.
    static IHitable* GetTarget(const Collider2D* targetCollider);

    /// Within `radiusMax`, no nearer than `radiusMin`, and in the cone around `direction`.
    static int OverlapCircle(Vec2 position, float angleWidth, Vec2 direction, float radiusMin, float radiusMax,
                             std::uint32_t layerMask, Targets& targets);
    static int OverlapBox(Vec2 position, Vec2 size, float angle, Vec2 direction, std::uint32_t layerMask,
                          Targets& targets);
    /// Puts the targets of those `hits` that pass at the front of `targets`, in order, and gives their count.
    static int GetValidTarget(std::span<Collider2D* const> hits, Vec2 position, Vec2 direction, Targets& targets,
                              const AngleCheckData& angleCheckData);

    /// By the angle counter-clockwise from `forward`: a target just to its right is nearly a whole turn away.
    static IHitable* GetNearestTargetByAngle(Vec3 position, Vec2 forward, int count, const Targets& targets);
    static IHitable* GetFurthestTargetRanged(Vec2 position, int count, const Targets& targets) {
        return GetFurthestTargetByDistance(ToVec3(position), count, targets);
    }
};

}  // namespace saltpaw
