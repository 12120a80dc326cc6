/*
 * Builds the whole family from a few "in" shapes: `Out` plays one backwards and upside down, and
 * `InOut` joins a half-size copy of each. `Evaluate` picks the shape and handles the ends itself.
 */
#include "engine/math/Ease.h"

#include <cmath>
#include <numbers>

namespace saltpaw {
namespace {

using Shape = float (*)(float);

float Sine(float t) {
    return 1 - std::cos(t * std::numbers::pi_v<float> / 2);
}
float Quad(float t) {
    return t * t;
}
float Cubic(float t) {
    return t * t * t;
}

float Back(float t) {
    constexpr float kPull = 1.70158f;  // Overshoots by a tenth.
    // Negative until t reaches kPull / (kPull + 1), about 0.63, which is the pull backwards.
    return t * t * ((kPull + 1) * t - kPull);
}

/// A ball dropped from a height of 1 that keeps half its speed at each of three bounces, played backwards.
float Bounce(float t) {
    // Runs from 2.75 down to 0 as `t` rises. Each arc is a parabola touching 0 at its ends, so
    // they join at 1, 2 and 2.5; at t = 0.5 the time is 1.375 and the height 0.234.
    const float time = (1 - t) * 2.75f;
    const auto arc = [time](float peakTime, float peak) { return peak - (time - peakTime) * (time - peakTime); };
    if (time < 1) return arc(0, 1);
    if (time < 2) return arc(1.5f, 1.0f / 4);
    if (time < 2.5f) return arc(2.25f, 1.0f / 16);
    return arc(2.625f, 1.0f / 64);
}

float Out(Shape in, float t) {
    return 1 - in(1 - t);
}
float InOut(Shape in, float t) {
    // With `Quad`, 0.25 gives 0.125 and 0.75 gives 0.875.
    return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
}

}  // namespace

float Evaluate(Ease ease, float t) {
    // Returning here keeps the ends exact, where rounding in a cosine might not.
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    switch (ease) {
        case Ease::Linear: return t;
        case Ease::InSine: return Sine(t);
        case Ease::OutSine: return Out(Sine, t);
        case Ease::InOutSine: return InOut(Sine, t);
        case Ease::InQuad: return Quad(t);
        case Ease::OutQuad: return Out(Quad, t);
        case Ease::InOutQuad: return InOut(Quad, t);
        case Ease::InCubic: return Cubic(t);
        case Ease::OutCubic: return Out(Cubic, t);
        case Ease::InOutCubic: return InOut(Cubic, t);
        case Ease::InBack: return Back(t);
        case Ease::OutBack: return Out(Back, t);
        case Ease::InOutBack: return InOut(Back, t);
        case Ease::InBounce: return Bounce(t);
        case Ease::OutBounce: return Out(Bounce, t);
        case Ease::InOutBounce: return InOut(Bounce, t);
    }
    return t;
}

}  // namespace saltpaw
