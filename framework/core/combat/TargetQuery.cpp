/*
 * Holds the shared steps of a target query: making room in the caller's list, testing a candidate
 * against a cone, and picking one entry. The distance picks only differ in the cost that they ask
 * Least to minimise.
 */
#include "framework/core/combat/TargetQuery.h"

#include "engine/app/Log.h"
#include "engine/app/Random.h"
#include "engine/scene/Transform.h"

namespace saltpaw {
namespace {

// Keeps a target on the very edge of a cone inside it, whichever way the arc cosine rounds.
constexpr float kAngleSlack = 1e-3f;

}  // namespace

void TargetQuery::AddSize(Targets& targets, int checkCount) {
    // Added entries are null; a list that is already long enough keeps its size.
    if (std::ssize(targets) < checkCount) targets.resize(static_cast<std::size_t>(checkCount));
}

IHitable* TargetQuery::GetNearestTargetByDistance(Vec3 position, int count, const Targets& targets) {
    return Least(count, targets, [&](Vec3 at) { return SqrLength(at - position); });
}

IHitable* TargetQuery::GetFurthestTargetByDistance(Vec3 position, int count, const Targets& targets) {
    // Negated so that the greatest distance costs least: squared distances 4 and 9 cost -4 and -9,
    // and 9 wins.
    return Least(count, targets, [&](Vec3 at) { return -SqrLength(at - position); });
}

IHitable* TargetQuery::GetTargetRandom(int count, const Targets& targets) {
    return count > 0 ? targets[static_cast<std::size_t>(Random::Range(0, count))] : nullptr;
}

Vec3 TargetQuery::PositionOf(const IHitable& target) {
    return target.GetTransform().Position();
}

bool TargetQuery::IsInCone(Vec3 offset, Vec3 direction, const AngleCheckData& cone) {
    if (!cone.useAngleCheck) return true;
    // The width spans both sides, so 90 accepts up to 45 degrees either way; a distance equal to
    // radiusMin passes.
    return Length(offset) >= cone.radiusMin &&
           Angle(direction, Normalized(offset)) <= cone.angleWidth / 2 + kAngleSlack;
}

void TargetQuery::ReportNoTarget(const char* asker, const char* colliderName) {
    Log::Error("{}: IHitable 컴포넌트 탐색 실패, 대상 = {}", asker, colliderName);
}

}  // namespace saltpaw
