#pragma once

#include <span>
#include <vector>

#include "engine/math/Math.h"
#include "framework/core/combat/IHitable.h"

namespace saltpaw {

/// What `PimblePhysics` and `PimblePhysics2D` have in common.
///
/// The caller owns the list of targets. A query grows it as needed and never shrinks it, so that it allocates nothing
/// once warm; only as many entries as it returns mean anything. Each pick looks at the first `count` entries, gives
/// null when there are none, and takes the first of equals.
class TargetQuery {
public:
    using Targets = std::vector<IHitable*>;

    struct AngleCheckData {
        bool useAngleCheck = false;
        float angleWidth = 0;  ///< The whole width of the cone, in degrees.
        float radiusMin = 0;
    };

    static void AddSize(Targets& targets, int checkCount);

    static IHitable* GetNearestTargetByDistance(Vec3 position, int count, const Targets& targets);
    static IHitable* GetFurthestTargetByDistance(Vec3 position, int count, const Targets& targets);
    static IHitable* GetTargetRandom(int count, const Targets& targets);

protected:
    static Vec3 PositionOf(const IHitable& target);
    /// Whether a target at `offset` from the query's position passes the range and the angle test.
    static bool IsInCone(Vec3 offset, Vec3 direction, const AngleCheckData& cone);

    template <class Collider>
    static IHitable* FindTarget(const char* asker, const Collider* collider) {
        if (IHitable* target = collider ? collider->template GetComponent<IHitable>() : nullptr) return target;
        ReportNoTarget(asker, collider ? collider->Name().c_str() : "");
        return nullptr;
    }

    /// The entry to whose position `cost` gives the least.
    static IHitable* Least(int count, const Targets& targets, auto cost) {
        IHitable* best = nullptr;
        float least = 0;
        for (IHitable* target : std::span(targets).first(static_cast<std::size_t>(count))) {
            const float own = cost(PositionOf(*target));
            if (best && own >= least) continue;
            best = target;
            least = own;
        }
        return best;
    }

private:
    static void ReportNoTarget(const char* asker, const char* colliderName);
};

}  // namespace saltpaw
