/*
 * Swings the target's scale between two multiples of the scale recorded at creation. That has to
 * be read before `StartAnimation` moves the target, and `StopAnimation` restores it.
 */
#include "framework/behaviours/motion/ScaleBreath.h"

#include "engine/assets/Fields.h"

namespace saltpaw {

void ScaleBreath::Describe(Fields& fields) {
    fields("target", target);
    fields("minScaleFactor", minScaleFactor);
    fields("maxScaleFactor", maxScaleFactor);
    fields("duratoin", duratoin);
}

void ScaleBreath::OnCreate() {
    if (!target) target = GetTransform();
    _localScale = target->LocalScale();
    StartAnimation();
}

void ScaleBreath::StartAnimation() {
    if (!target) return;
    // Without this, a second start would leave two tweens working on one scale.
    _handle.Kill();
    // Starts at the low end, so the swing covers the full range: a scale of 2 goes between 1.9 and
    // 2.1 with the defaults.
    target->SetLocalScale(_localScale * minScaleFactor);
    _handle = Tween::Scale(*target, _localScale * maxScaleFactor, duratoin)
                  .SetLoops(Tween::kForever, LoopType::Yoyo)
                  .SetUnscaled();
}

void ScaleBreath::StopAnimation() {
    if (!target) return;
    _handle.Kill();
    target->SetLocalScale(_localScale);
}

}  // namespace saltpaw
