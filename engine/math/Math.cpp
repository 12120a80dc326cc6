/*
 * Converts between angles, directions and quaternions, taking care of rounding and of directions
 * without length.
 */
#include "engine/math/Math.h"

#include <glm/gtc/quaternion.hpp>

namespace saltpaw {
namespace {

float DegreesFromZero(float radians) {
    const float degrees = radians * kDegreesPerRadian;
    // Turns -90 into 270, but lets a tiny negative from rounding become 0 instead of almost 360.
    return degrees < -1e-4f ? degrees + 360 : std::max(degrees, 0.0f);
}

}  // namespace

float Angle(Vec3 from, Vec3 to) {
    const float lengths = std::sqrt(SqrLength(from) * SqrLength(to));
    if (lengths < 1e-15f) return 0;
    // Rounding can push the cosine just past 1, where `acos` would give NaN.
    return std::acos(std::clamp(glm::dot(from, to) / lengths, -1.0f, 1.0f)) * kDegreesPerRadian;
}

Quat Euler(Vec3 degrees) {
    const Vec3 half = degrees * (kRadiansPerDegree / 2);
    const Quat roll(std::cos(half.z), 0, 0, std::sin(half.z));
    // A turn about z alone, as in flat scenes, needs no products.
    if (degrees.x == 0 && degrees.y == 0) return roll;
    return Quat(std::cos(half.y), 0, std::sin(half.y), 0) * Quat(std::cos(half.x), std::sin(half.x), 0, 0) * roll;
}

Vec3 EulerAngles(Quat rotation) {
    const glm::mat3 m = glm::mat3_cast(rotation);
    const float sinX = std::clamp(-m[2][1], -1.0f, 1.0f);
    // With x at 90 or -90 degrees, y and z turn about the same axis, so z is set to 0 and y takes
    // the whole turn: (90, 30, 10) comes back as (90, 20, 0).
    const bool isLocked = std::abs(sinX) > 0.99999f;
    const float y = isLocked ? std::atan2(-m[0][2], m[0][0]) : std::atan2(m[2][0], m[2][2]);
    const float z = isLocked ? 0 : std::atan2(m[0][1], m[1][1]);
    return {DegreesFromZero(std::asin(sinX)), DegreesFromZero(y), DegreesFromZero(z)};
}

Quat AngleAxis(float degrees, Vec3 axis) {
    return glm::angleAxis(degrees * kRadiansPerDegree, Normalized(axis));
}

Quat LookRotation(Vec3 forward, Vec3 up) {
    const Vec3 z = Normalized(forward);
    if (z == Vec3{}) return {};
    Vec3 x = Normalized(glm::cross(up, z));
    if (x == Vec3{}) x = Normalized(glm::cross(Vec3(z.y, z.z, -z.x), z));
    return glm::quat_cast(glm::mat3(x, glm::cross(z, x), z));
}

Quat Slerp(Quat from, Quat to, float t) {
    return glm::slerp(from, to, t);
}

}  // namespace saltpaw
