/*
 * Runs an endless sequence on the target from enable to disable. Both ends go through `Stop`,
 * which kills the sequence and clears the local rotation, so that a new start never builds on a
 * half-finished turn.
 */
#include "framework/behaviours/motion/DORotationController.h"

#include "engine/assets/Fields.h"

namespace saltpaw {

void DORotationController::Describe(Fields& fields) {
    fields("target", target);
    fields("rotationValue", rotationValue);
    fields("rotationEase", rotationEase);
    fields("waitTime", waitTime);
}

void DORotationController::OnEnable() {
    Stop();
    // The interval is part of the sequence, so the wait follows each turn and not just the first.
    _handle =
        Tween::Sequence()
            .Append(Tween::LocalRotate(*target, rotationValue, rotationEase.duration).SetEase(rotationEase.customEase))
            .AppendInterval(waitTime)
            .SetLoops(Tween::kForever)
            .SetUnscaled()
            .BindTo(Object());
}

void DORotationController::Stop() {
    _handle.Kill();
    if (target) target->SetLocalRotation({});
}

}  // namespace saltpaw
