#pragma once

#include <cstdint>

namespace saltpaw {

/// The app's clock. It moves only between frames. Moments are doubles, so that they stay exact through a long day.
namespace Time {

inline constexpr float kPhysicsStep = 1.0f / 60;

/// Seconds of game time since the app started.
double Now();
/// The game time that this frame covers; inside a physics step, `kPhysicsStep`.
float Delta();

/// The same two, whatever the time scale.
double UnscaledNow();
float UnscaledDelta();

/// 1 is normal speed, and 0 stops game time.
float Scale();
void SetScale(float scale);

/// Counts frames from 1; 0 before the first.
std::uint64_t Frame();

}  // namespace Time

/// What `Time` reads. Only the `App` moves it.
struct Clock {
    static constexpr double kFrame = 1.0 / 60;

    /// Starts a frame that took `elapsed` real seconds, and says how many physics steps are due in it.
    int Advance(double elapsed);

    double now = 0;
    double unscaledNow = 0;
    double owedToPhysics = 0;
    float delta = 0;
    float unscaledDelta = 0;
    float scale = 1;
    std::uint64_t frame = 0;
    bool inPhysicsStep = false;
};

}  // namespace saltpaw
