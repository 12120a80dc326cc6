/*
 * Steps a 64-bit state and shapes the mixed bits into floats, ints and points. The draws all take
 * their bits from `Next`, so the order and number of calls decide what comes later. The functions
 * of `Random` share the one source that `PerApp` keeps for the running app.
 */
#include "engine/app/Random.h"

#include "engine/app/PerApp.h"

namespace saltpaw {

// SplitMix64.
std::uint64_t RandomSource::Next() {
    std::uint64_t bits = _state += 0x9E3779B97F4A7C15;
    bits = (bits ^ bits >> 30) * 0xBF58476D1CE4E5B9;
    bits = (bits ^ bits >> 27) * 0x94D049BB133111EB;
    return bits ^ bits >> 31;
}

namespace {

// 24 bits: as many as a float holds exactly between 0 and 1.
constexpr std::uint64_t kBits = (1 << 24) - 1;

}  // namespace

float RandomSource::Value() {
    // The largest draw is 16777215 / 16777216, just below 1; the float `Range` divides by 16777215
    // and can reach 1.
    return static_cast<float>(Next() & kBits) / (kBits + 1);
}

float RandomSource::Range(float min, float max) {
    return std::lerp(min, max, static_cast<float>(Next() & kBits) / kBits);
}

int RandomSource::Range(int min, int end) {
    if (end <= min) return min;
    // Taken in 64 bits, since from -2000000000 to 2000000000 the difference would overflow an int.
    const auto count = static_cast<std::uint64_t>(std::int64_t{end} - min);
    return static_cast<int>(min + static_cast<std::int64_t>(Next() % count));
}

Vec2 RandomSource::InsideUnitCircle() {
    while (true) {
        const Vec2 point{Range(-1.0f, 1.0f), Range(-1.0f, 1.0f)};
        if (SqrLength(point) <= 1) return point;
    }
}

float Random::Value() {
    return PerApp<RandomSource>().Value();
}

float Random::Range(float min, float max) {
    return PerApp<RandomSource>().Range(min, max);
}

int Random::Range(int min, int end) {
    return PerApp<RandomSource>().Range(min, end);
}

Vec2 Random::InsideUnitCircle() {
    return PerApp<RandomSource>().InsideUnitCircle();
}

}  // namespace saltpaw
