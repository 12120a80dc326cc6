/*
 * Loops a punch of the target's rotation around the rotation it had at first. `DoAction` goes
 * through `Stop`, and `Stop` through `Init`, so the origin is known before anything moves and a
 * restart begins from it.
 */
#include "framework/behaviours/motion/PunchRotation.h"

#include "engine/assets/Fields.h"

namespace saltpaw {

void PunchRotation::Describe(Fields& fields) {
    fields("target", target);
    fields("idleDuration", idleDuration);
    fields("rotationDuration", rotationDuration);
    fields("strength", strength);
    fields("vibrato", vibrato);
    fields("randomness", randomness);
}

void PunchRotation::Init() {
    // Runs once, as a later reading could take a rotation from the middle of a wobble for the
    // origin.
    if (std::exchange(_isInit, true)) return;
    if (!target) target = GetTransform();
    _originRotation = target->LocalRotation();
}

void PunchRotation::DoAction() {
    Stop();
    _handle = Tween::Sequence()
                  .Append(Tween::PunchRotation(*target, strength, rotationDuration, vibrato, randomness))
                  .SetDelay(idleDuration)
                  .SetLoops(Tween::kForever)
                  .SetUnscaled()
                  .BindTo(Object());
}

void PunchRotation::Stop() {
    // `Stop` and `DoAction` may be called before `OnCreate`, when the target and the origin may
    // not be set yet.
    Init();
    _handle.Kill();
    target->SetLocalRotation(_originRotation);
}

}  // namespace saltpaw
