/*
 * Finds the costume slots of a pooled cat body once, when the factory sets it up, and then dresses
 * the body by switching those slots on and off. Dress sets every slot but the helmet, so each
 * costume starts from a known state and nothing of the last one remains. InitializeByFactory has
 * to run before any costume is put on or the body is restored.
 */
#include "game/view/cat/CatCharacter.h"

#include "engine/animation/Animator.h"
#include "engine/render/SpriteRenderer.h"
#include "game/shell/AllString.h"
#include "game/shell/assets/ResourceManager.h"
#include "game/tutorial/TutorialHelper.h"
#include "game/view/cat/CatFacialExpression.h"

namespace saltpaw {

void CatCharacter::Describe(Fields& fields) {
    RecycleObject::Describe(fields);
    fields("animator", animator);
    fields("catFacialExpression", catFacialExpression);
}

void CatCharacter::InitializeByFactory(RestoreAction restore) {
    RecycleObject::InitializeByFactory(std::move(restore));
    _helmat = FindSlot("F_Helmat");
    _frontHatAccessory = FindSlot("F_HatAccessory");
    _frontNeckAcc = FindSlot("F_NeckAccessory");
    _frontBodyClothes = FindSlot("F_BodyClothes");
    _backBodyClothes = FindSlot("B_BodyClothes");
    _prop = FindSlot("Prop");
}

void CatCharacter::Restore() {
    // Takes off hat, uniform and prop, so that the next user of the body gets it bare.
    Dress(false, false);
    // Or the next cat to wear this body would walk about with a sleeper's face.
    if (catFacialExpression) catFacialExpression->UpdateFaceIdle();
    // Comes last, so the body is already reset when the base class takes over.
    RecycleObject::Restore();
}

void CatCharacter::WearCostume(bool isFisher) {
    // Exactly one of the two is on: a fisher gets the hat without the uniform, any other cat the
    // uniform without the hat.
    Dress(isFisher, !isFisher);
    auto& images = ResourceManager::Instance().Image;
    if (isFisher) {
        _frontHatAccessory->sprite = images.GetItem(AllString::Cat_Hat_006);
    } else {
        _frontNeckAcc->sprite = images.GetItem(AllString::Cat_Neck_006);
    }
}

void CatCharacter::WearCostumeCleaner() {
    WearCostume(false);
    // Has to follow WearCostume, which hides the prop through Dress.
    _prop->Object().SetActive(true);
}

SpriteRenderer& CatCharacter::FindSlot(std::string_view name) const {
    const Transform* child = TutorialHelper::FindChild(GetTransform(), name);
    // A missing child and a child without a renderer both end as null here, so one error covers
    // them.
    SpriteRenderer* slot = child ? child->Object().GetComponent<SpriteRenderer>() : nullptr;
    if (!slot) throw ContentError(fmt::format("the cat \"{}\" has no sprite named \"{}\"", Name(), name));
    return *slot;
}

void CatCharacter::Dress(bool hasHat, bool hasUniform) {
    _frontHatAccessory->Object().SetActive(hasHat);
    _frontNeckAcc->Object().SetActive(hasUniform);
    _frontBodyClothes->Object().SetActive(hasUniform);
    _backBodyClothes->Object().SetActive(hasUniform);
    _prop->Object().SetActive(false);
}

}  // namespace saltpaw
