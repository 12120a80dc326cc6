#pragma once

// x points right, y up and z away from the viewer. Angles are in degrees; about z they run counter-clockwise.

#define GLM_FORCE_CTOR_INIT

#include <algorithm>
#include <cmath>
#include <glm/common.hpp>
#include <glm/ext/quaternion_float.hpp>
#include <glm/ext/quaternion_geometric.hpp>
#include <glm/geometric.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <numbers>

namespace saltpaw {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;  ///< `Quat{}` is no rotation.

inline constexpr float kPi = std::numbers::pi_v<float>;
inline constexpr float kRadiansPerDegree = kPi / 180;
inline constexpr float kDegreesPerRadian = 180 / kPi;

inline float Clamp01(float value) {
    return std::clamp(value, 0.0f, 1.0f);
}

/// `t` is not clamped.
template <class T>
T Lerp(const T& from, const T& to, float t) {
    return from + (to - from) * t;
}

/// Where `value` lies between `from` and `to`, from 0 to 1.
inline float InverseLerp(float from, float to, float value) {
    return from == to ? 0 : Clamp01((value - from) / (to - from));
}

inline bool Approximately(float a, float b) {
    return std::abs(a - b) <= std::max(1e-6f * std::max(std::abs(a), std::abs(b)), 1e-30f);
}

inline Vec3 ToVec3(Vec2 point, float z = 0) {
    return {point.x, point.y, z};
}

template <class V>
float SqrLength(const V& vector) {
    return glm::dot(vector, vector);
}

template <class V>
float Length(const V& vector) {
    return std::sqrt(SqrLength(vector));
}

template <class V>
float Distance(const V& a, const V& b) {
    return Length(a - b);
}

/// The zero vector when `vector` is too short to have a direction.
template <class V>
V Normalized(const V& vector) {
    const float length = Length(vector);
    return length > 1e-5f ? vector / length : V{};
}

template <class V>
V MoveTowards(const V& from, const V& to, float step) {
    const float distance = Distance(from, to);
    return distance <= step || distance == 0 ? to : Lerp(from, to, step / distance);
}

/// The unsigned angle between two directions; 0 when one of them has no length.
float Angle(Vec3 from, Vec3 to);

/// Turns about z, then x, then y.
Quat Euler(Vec3 degrees);

inline Quat Euler(float x, float y, float z) {
    return Euler(Vec3(x, y, z));
}

/// The inverse of `Euler`, each angle from 0 up to 360.
Vec3 EulerAngles(Quat rotation);

Quat AngleAxis(float degrees, Vec3 axis);

/// The rotation that points z along `forward`, with y as near to `up` as can be.
Quat LookRotation(Vec3 forward, Vec3 up = {0, 1, 0});

Quat Slerp(Quat from, Quat to, float t);

inline Quat Inverse(Quat rotation) {
    return {rotation.w, -rotation.x, -rotation.y, -rotation.z};
}

/// A placement in space: where the three unit axes and the origin end up.
struct Affine {
    Vec3 x{1, 0, 0};
    Vec3 y{0, 1, 0};
    Vec3 z{0, 0, 1};
    Vec3 origin;

    Vec3 Vector(Vec3 v) const { return x * v.x + y * v.y + z * v.z; }
    Vec3 Point(Vec3 p) const { return origin + Vector(p); }
    Vec3 Point(Vec2 p) const { return origin + x * p.x + y * p.y; }
};

}  // namespace saltpaw
