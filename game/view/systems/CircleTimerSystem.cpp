/*
 * Shows a dial whose arc shrinks frame by frame with the time left, and which ends up full and
 * hidden. The cancel callback holds the dial's object and not the system, and tests it before use,
 * since it can run after the task.
 */
#include "game/view/systems/CircleTimerSystem.h"

#include "engine/app/Time.h"
#include "engine/assets/Fields.h"

namespace saltpaw {

namespace {

constexpr float kFullArc = 360;

}  // namespace

void CircleTimerSystem::Describe(Fields& fields) {
    fields("timerObject", timerObject);
    fields("circleTimer", circleTimer);
}

void CircleTimerSystem::Show() {
    timerObject->SetActive(true);
    SetArc(kFullArc);
}

void CircleTimerSystem::SetArc(float degrees) {
    circleTimer->material.SetFloat(PropertyId::Arc, degrees);
}

Task<> CircleTimerSystem::StartCircleTimer(float duration, CancellationToken token) {
    timerObject->SetActive(true);
    // A stove times every dish with one token, which must not collect a callback for each.
    if (std::exchange(_watched, token) != token || token.IsCancelled()) {
        token.OnCancel([timer = timerObject] {
            if (timer) timer->SetActive(false);
        });
    }
    for (const double end = Time::Now() + duration; Time::Now() < end;) {
        // With 1 of 4 seconds left this sets 90 degrees. A duration of 0 skips the loop, so
        // nothing divides by it.
        SetArc(static_cast<float>((end - Time::Now()) / duration) * kFullArc);
        co_await NextFrame(token);
    }
    SetArc(kFullArc);
    StopTimer();
}

}  // namespace saltpaw
