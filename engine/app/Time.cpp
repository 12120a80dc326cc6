/*
 * Turns the real length of a frame into game time and a number of fixed physics steps.
 * `Clock::Advance` does the sums once a frame, and the getters of `Time` read what it stored in
 * the app's one `Clock`.
 */
#include "engine/app/Time.h"

#include <algorithm>
#include <cmath>

#include "engine/app/PerApp.h"

namespace saltpaw {
namespace {

constexpr double kLongestFrame = 0.1;
constexpr double kSnapDistance = 0.002;

}  // namespace

int Clock::Advance(double elapsed) {
    // A frame that is nearly a whole number of steps counts as exactly that, or the walking cat would judder.
    const double snapped = std::round(elapsed / kFrame) * kFrame;
    // 0.0175 s is 1.05 steps and becomes 1/60 s; a frame that rounds to no steps at all keeps its
    // length.
    if (snapped > 0 && std::abs(elapsed - snapped) < kSnapDistance) elapsed = snapped;
    // A stall of 2 s counts as 0.1 s, so at scale 1 it asks for 6 physics steps and not 120.
    elapsed = std::clamp(elapsed, 0.0, kLongestFrame);

    const double scaled = elapsed * scale;
    ++frame;
    unscaledNow += elapsed;
    now += scaled;
    unscaledDelta = static_cast<float>(elapsed);
    delta = static_cast<float>(scaled);

    owedToPhysics += scaled;
    // The small addition saves a step that rounding left just short of whole; what remains is
    // carried to the next frame.
    const int steps = static_cast<int>(owedToPhysics / kFrame + 1e-6);
    owedToPhysics -= steps * kFrame;
    return steps;
}

double Time::Now() {
    return PerApp<Clock>().now;
}

float Time::Delta() {
    const Clock& clock = PerApp<Clock>();
    return clock.inPhysicsStep ? kPhysicsStep : clock.delta;
}

double Time::UnscaledNow() {
    return PerApp<Clock>().unscaledNow;
}

float Time::UnscaledDelta() {
    return PerApp<Clock>().unscaledDelta;
}

float Time::Scale() {
    return PerApp<Clock>().scale;
}

void Time::SetScale(float scale) {
    PerApp<Clock>().scale = std::max(scale, 0.0f);
}

std::uint64_t Time::Frame() {
    return PerApp<Clock>().frame;
}

}  // namespace saltpaw
