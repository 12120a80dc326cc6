/*
 * Small helpers for callbacks, routines, weighted picks, random vectors, directions and angles.
 * They keep no state of their own; the random ones draw from Random. Several are thin layers over
 * others: the random vectors in a plane go through the AddVector2 functions, and the 3D angle is
 * the 2D one taken on x and z.
 */
#include "framework/core/Pimble.h"

#include <limits>

#include "engine/app/Log.h"

namespace saltpaw::Pimble {

void AlertError(std::string_view text, const Transform* context) {
    Log::Error("핌블 : {}{}", text, context ? " (" + context->Path() + ")" : "");
}

void ExecuteTrueFalseLogic(bool flag, const std::function<void()>& onTrue, const std::function<void()>& onFalse) {
    // The chosen callback may be empty, and is then skipped.
    if (const auto& action = flag ? onTrue : onFalse) action();
}

RoutineHandle StopAndStartCo(Component& owner, RoutineHandle handle, Routine routine) {
    handle.Stop();
    return owner.StartRoutine(std::move(routine));
}

bool detail::CheckNotEmpty(std::size_t count) {
    if (count == 0) Log::Error("비어있는 list의 값을 얻으려고 듬.");
    return count > 0;
}

std::size_t PickByWeight(std::span<const int> weights) {
    // Summed in 64 bits, since int weights together can exceed an int.
    std::int64_t total = 0;
    for (const int weight : weights) total += std::max(weight, 0);
    // Negative weights count as 0. For {2, 0, 3} the draw is 0 to 4: 0 and 1 give index 0, while a
    // 3 becomes 1 after the first weight, passes the 0 and gives index 2.
    int draw = Random::Range(0, static_cast<int>(std::min<std::int64_t>(total, std::numeric_limits<int>::max())));
    for (std::size_t i = 0; i < weights.size(); ++i) {
        if (draw < weights[i]) return i;
        draw -= std::max(weights[i], 0);
    }
    return 0;
}

Vec3 GetDirection(Vec3 from, Vec3 to) {
    return Normalized(to - from);
}

Vec3 GetDirectionWithNoY(Vec3 from, Vec3 to) {
    // Flattened before it is normalized, so the result keeps unit length however much the heights
    // differ.
    return Normalized((to - from) * Vec3(1, 0, 1));
}

Vec3 GetDirectionWithNoZ(Vec3 from, Vec3 to) {
    return Normalized((to - from) * Vec3(1, 1, 0));
}

Quat GetDirectionWith2D(Vec2 from, Vec2 to) {
    return from.x < to.x ? Euler(0, 180, 0) : Quat{};
}

Vec3 AddVector2ToXY(Vec3 baseVector, Vec2 addedFactor) {
    return baseVector + ToVec3(addedFactor);
}

Vec3 AddVector2ToXZ(Vec3 baseVector, Vec2 addedFactor) {
    return baseVector + Vec3(addedFactor.x, 0, addedFactor.y);
}

Vec2 AddVector3(Vec2 baseVector, Vec3 addedFactor) {
    return baseVector + Vec2(addedFactor);
}

// Braces, here and below, fix the order of the draws.
Vec3 RandomVector3(float min, float max) {
    return {Random::Range(min, max), Random::Range(min, max), Random::Range(min, max)};
}

Vec3 RandomVector3(float value) {
    return RandomVector3(-value, value);
}

Vec3 RandomVector3XY(float value) {
    return AddVector2ToXY({}, RandomVector2(value));
}

Vec3 RandomVector3XZ(float value) {
    return AddVector2ToXZ({}, RandomVector2(value));
}

Vec2 RandomVector2(float min, float max) {
    return {Random::Range(min, max), Random::Range(min, max)};
}

Vec2 RandomVector2(float value) {
    return RandomVector2(-value, value);
}

Vec3 RandomDonutVector3(Vec3 centerPosition, float innnerRadius, float outterRadius) {
    const Vec2 direction = Normalized(Random::InsideUnitCircle());
    return AddVector2ToXZ(centerPosition, direction * Random::Range(innnerRadius, outterRadius));
}

Vec3 IncreasedVector3(Vec3 vec3) {
    return vec3 + glm::sign(vec3);
}

float GetAngleRange360By3D(Vec3 fromDirection, Vec3 toDirection) {
    return GetAngleRange360By2D({fromDirection.x, fromDirection.z}, {toDirection.x, toDirection.z});
}

float GetAngleRange360By2D(Vec2 fromDirection, Vec2 toDirection) {
    const float angle = Angle(ToVec3(fromDirection), ToVec3(toDirection));
    const bool isClockwise = fromDirection.x * toDirection.y - fromDirection.y * toDirection.x < 0;
    // Angle gives 0 to 180 either way round, so the sign of the cross product picks the side: from
    // (1, 0) to (0, -1) it is -1, and 90 becomes 270.
    return isClockwise && angle > 0 ? 360 - angle : angle;
}

Vec3 Bezier(Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3, float t) {
    t = Clamp01(t);
    // De Casteljau's construction, in three rounds of Lerp. Both points of the second round need
    // the middle one, so it is computed once.
    const Vec3 middle = Lerp(p1, p2, t);
    return Lerp(Lerp(Lerp(p0, p1, t), middle, t), Lerp(middle, Lerp(p2, p3, t), t), t);
}

}  // namespace saltpaw::Pimble
