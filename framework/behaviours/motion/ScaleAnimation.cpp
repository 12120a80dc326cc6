/*
 * Sets the starting scale once and leaves the rest to a tween, which swings back and forth if
 * `setLoop` is set.
 */
#include "framework/behaviours/motion/ScaleAnimation.h"

#include "engine/assets/Fields.h"
#include "engine/tween/Tween.h"

namespace saltpaw {

void ScaleAnimation::Describe(Fields& fields) {
    fields("minScale", minScale);
    fields("maxScale", maxScale);
    fields("duration", duration);
    fields("setLoop", setLoop);
}

void ScaleAnimation::OnStart() {
    // Only the start is relative: with the defaults, a scale of 1 runs from 0.8 to 1.2, and a
    // scale of 2 from 1.6 to 1.2.
    GetTransform().SetLocalScale(GetTransform().LocalScale() * minScale);
    const Tween growth = Tween::Scale(GetTransform(), Vec3(maxScale), duration).SetUnscaled();
    if (setLoop) growth.SetLoops(Tween::kForever, LoopType::Yoyo);
}

}  // namespace saltpaw
