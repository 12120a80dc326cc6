/*
 * Shows, animates and slides the tutorial's pointer. `Initialize` must run before `Off` or
 * `OffArrow`, which write back the rotation and scale noted there. `On` shows both arrow and ring,
 * so a caller that wants only one switches the other off afterwards.
 */
#include "game/tutorial/overlay/TutorialArrow.h"

#include "engine/assets/Fields.h"
#include "engine/ui/UiRect.h"
#include "framework/core/Pimble.h"

namespace saltpaw::Tutorial {

void TutorialArrow::Describe(Fields& fields) {
    fields("animator", animator);
    fields("circle", circle);
    fields("arrow", arrow);
    fields("movingGroup", movingGroup);
    fields("arrowLine", arrowLine);
}

void TutorialArrow::Initialize() {
    // The exchange yields the old flag: false once, then true, so a pose changed later is never
    // noted as the original.
    if (std::exchange(_isInitialized, true)) return;
    Pimble::Asserts(animator, circle, arrow, movingGroup, arrowLine);
    arrowLine->Object().SetActive(false);
    _originLocalRotation = GetTransform().LocalRotation();
    _originScale = GetTransform().LocalScale();
    _animatorSystem.UpdateAnimator(animator);
}

void TutorialArrow::On(ArrowAnimationType type) {
    Object().SetActive(true);
    arrow->SetActive(true);
    circle->SetActive(true);
    _animatorSystem.SetTrigger(type);
}

void TutorialArrow::Off() {
    Object().SetActive(false);
    OffArrow();
    OffCircle();
    arrowLine->Object().SetActive(false);
    movingGroup->SetLocalPosition({});
}

void TutorialArrow::OffArrow() {
    arrow->SetActive(false);
    // The pose belongs to the whole pointer, so this also turns and scales back a ring that is
    // still showing.
    GetTransform().SetLocalRotation(_originLocalRotation);
    GetTransform().SetLocalScale(_originScale);
}

Tween TutorialArrow::DoArrowMove(Vec3 startPosition, Vec3 endPosition, float duration, bool useArrowLine) {
    if (useArrowLine) SetArrowLine(startPosition, endPosition);
    // The jump to the start happens at once, not when the tween first runs.
    movingGroup->SetPosition(startPosition);
    return Tween::Move(*movingGroup, endPosition, duration);
}

}  // namespace saltpaw::Tutorial
