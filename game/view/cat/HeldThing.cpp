/*
 * Tells the animator of the cat that carries this object, every frame, whether something is held.
 * The cat is searched for anew each time, and without one nothing happens.
 */
#include "game/view/cat/HeldThing.h"

#include "engine/animation/Animator.h"
#include "engine/assets/Fields.h"
#include "game/player/CuisineStackController.h"
#include "game/view/cat/CatCharacter.h"

namespace saltpaw {
namespace {

constexpr int kIsCarry = Animator::ParameterId("IsCarry");
constexpr int kIsHold = Animator::ParameterId("IsHold");

}  // namespace

void HeldThing::Describe(Fields& fields) {
    fields("stack", stack);
}

void HeldThing::OnUpdate() {
    // Without a stack the thing itself is what is held, so it counts as held on every update; a
    // stack counts only while something can be taken from it.
    SetHeld(!stack || stack->IsPopable());
}

void HeldThing::SetHeld(bool isHeld) {
    if (Animator* animator = FindCatAnimator()) animator->SetBool(stack ? kIsCarry : kIsHold, isHeld);
}

// Never kept: staff are given another body each time they are hired.
Animator* HeldThing::FindCatAnimator() const {
    const CatCharacter* cat = Object().GetComponentInParent<CatCharacter>();
    const Transform* model = GetTransform().Parent();
    // No cat above this object, so look for one below its parent, where the body may be a sibling.
    if (!cat && model) cat = model->Object().GetComponentInChildren<CatCharacter>();
    return cat ? cat->animator.Get() : nullptr;
}

}  // namespace saltpaw
