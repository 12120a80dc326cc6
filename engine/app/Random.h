#pragma once

#include <cstdint>

#include "engine/math/Math.h"

namespace saltpaw {

/// A seeded stream of random numbers that is the same on every machine. What only decorates (particles, blinking)
/// keeps a stream of its own, so that it never changes how a game plays out.
class RandomSource {
public:
    explicit RandomSource(std::uint64_t seed = 0) : _state(seed) {}

    std::uint64_t Next();
    /// From 0 to 1, 1 excluded: a fraction, or a point on a cycle.
    float Value();
    /// From `min` to `max`, both included, so `Range(0.0f, 1.0f)` is the draw from 0 to 1 that may give 1.
    float Range(float min, float max);
    /// From `min` to `end` - 1; `min` when there is nothing between them.
    int Range(int min, int end);
    Vec2 InsideUnitCircle();

private:
    std::uint64_t _state;
};

/// The app's own stream, seeded by `AppOptions::seed`.
namespace Random {

float Value();
float Range(float min, float max);
int Range(int min, int end);
Vec2 InsideUnitCircle();

}  // namespace Random
}  // namespace saltpaw
