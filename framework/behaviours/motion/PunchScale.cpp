/*
 * Plays one punch of the scale for each call. `OnCreate` has to run first, as it settles the
 * target and records the scale to start from.
 */
#include "framework/behaviours/motion/PunchScale.h"

#include "engine/assets/Fields.h"
#include "engine/tween/Tween.h"

namespace saltpaw {

void PunchScale::Describe(Fields& fields) {
    fields("target", target);
    fields("strength", strength);
    fields("duration", duration);
    fields("vibrato", vibrato);
}

void PunchScale::OnCreate() {
    if (!target) target = GetTransform();
    localScale = target->LocalScale();
}

void PunchScale::StartPunchAnimation() {
    // Ends the tweens on the target before the scale is put back, so that repeated requests do not
    // add up.
    Tween::CompleteAll(*target);
    target->SetLocalScale(localScale);
    Tween::PunchScale(*target, Vec3(strength), duration, vibrato).SetUnscaled().BindTo(Object());
}

}  // namespace saltpaw
