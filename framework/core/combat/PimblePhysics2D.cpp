/*
 * Runs circle and box overlaps in 2D and keeps the targets that can be hit and pass the cone test.
 * Positions are compared in the x-y plane, and are widened to Vec3 just for the test shared
 * through TargetQuery. The filtered targets and their count are what the pickers take afterwards.
 */
#include "framework/core/combat/PimblePhysics2D.h"

#include <array>

#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "framework/core/Pimble.h"

namespace saltpaw {
namespace {

using HitBuffer = std::array<Collider2D*, 100>;

}  // namespace

IHitable* PimblePhysics2D::GetTarget(const Collider2D* targetCollider) {
    return FindTarget("PimblePhysics2D", targetCollider);
}

int PimblePhysics2D::OverlapCircle(Vec2 position, float angleWidth, Vec2 direction, float radiusMin, float radiusMax,
                                   std::uint32_t layerMask, Targets& targets) {
    HitBuffer hits;
    const int count = Physics2D::OverlapCircle(position, radiusMax, layerMask, hits);
    // The buffer starts uninitialized, so only its first count entries may be read.
    return GetValidTarget({hits.begin(), hits.begin() + count}, position, direction, targets,
                          {true, angleWidth, radiusMin});
}

int PimblePhysics2D::OverlapBox(Vec2 position, Vec2 size, float angle, Vec2 direction, std::uint32_t layerMask,
                                Targets& targets) {
    HitBuffer hits;
    const int count = Physics2D::OverlapBox(position, size, angle, layerMask, hits);
    return GetValidTarget({hits.begin(), hits.begin() + count}, position, direction, targets, {});
}

int PimblePhysics2D::GetValidTarget(std::span<Collider2D* const> hits, Vec2 position, Vec2 direction, Targets& targets,
                                    const AngleCheckData& angleCheckData) {
    AddSize(targets, static_cast<int>(hits.size()));
    std::size_t count = 0;
    for (const Collider2D* hit : hits) {
        IHitable* target = GetTarget(hit);
        if (!target || !target->IsHitable()) continue;
        // Dropping z first keeps a target's depth from counting as distance.
        const Vec2 offset = Vec2(PositionOf(*target)) - position;
        // count moves only when a target passes, which leaves no gaps: if hits 0 and 2 of three
        // pass, they land in entries 0 and 1.
        if (IsInCone(ToVec3(offset), ToVec3(direction), angleCheckData)) targets[count++] = target;
    }
    return static_cast<int>(count);
}

IHitable* PimblePhysics2D::GetNearestTargetByAngle(Vec3 position, Vec2 forward, int count, const Targets& targets) {
    return Least(count, targets, [&](Vec3 at) { return Pimble::GetAngleRange360By2D(forward, at - position); });
}

}  // namespace saltpaw
