/*
 * Hooks a scale punch to a button's click. `Initialize` has to come first, as it stores the target
 * and its resting scale; without a target a punch does nothing.
 */
#include "framework/ui/buttons/ButtonAnimation.h"

#include "engine/assets/Fields.h"
#include "engine/tween/Tween.h"
#include "engine/ui/widgets/Button.h"

namespace saltpaw {

void ButtonAnimationSystem::Describe(Fields& fields) {
    fields("useButtonScale", useButtonScale);
    fields("strength", strength);
    fields("duration", duration);
    fields("vibrato", vibrato);
}

void ButtonAnimationSystem::Initialize(Transform* target) {
    _target = target;
    if (!target) return;
    if (auto* button = target->Object().GetComponent<Button>()) {
        button->onClick += {this, &ButtonAnimationSystem::StartPunchAnimation};
    }
    _localScale = target->LocalScale();
}

void ButtonAnimationSystem::StartPunchAnimation() {
    if (!useButtonScale || !_target) return;
    // Ends a punch that is still running and restores the stored scale, so quick clicks do not
    // build on a half-punched size.
    Tween::CompleteAll(*_target);
    _target->SetLocalScale(_localScale);
    Tween::PunchScale(*_target, Vec3(strength), duration, vibrato).SetUnscaled();
}

void ButtonAnimation::Describe(Fields& fields) {
    fields("target", target);
    fields("animationSystem", animationSystem);
}

void ButtonAnimation::OnCreate() {
    // An empty `target` falls back to this component's own transform.
    animationSystem.Initialize(target ? target.Get() : &GetTransform());
}

}  // namespace saltpaw
