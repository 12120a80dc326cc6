/*
 * Takes a pickup from its pool into the sea and through its one use. The factory step notes where
 * the model rests, Initialize places the object and starts the bobbing, and the cat's touch hides
 * it and calls the subclass's effect.
 */
#include "game/diving/pickups/BuffItemController.h"

#include "engine/assets/Fields.h"
#include "engine/physics/Collider2D.h"
#include "engine/scene/SceneObject.h"
#include "game/player/PlayerManager.h"
#include "game/shell/AllString.h"
#include "game/shell/AllTagAndLayer.h"
#include "game/view/Effects.h"

namespace saltpaw {

void BuffItemController::Describe(Fields& fields) {
    RecycleObject::Describe(fields);
    fields("collider", collider);
    fields("model", model);
    fields("value", value);
    fields("duration", duration);
    fields("idleAddedY", idleAddedY);
    fields("idleDuration", idleDuration);
}

void BuffItemController::InitializeByFactory(RestoreAction restore) {
    RecycleObject::InitializeByFactory(std::move(restore));
    // Noted before any bobbing, because the tween moves this same transform.
    _originPosY = model->LocalPosition();
}

void BuffItemController::Restore() {
    // The tween loops for ever, so it has to be killed before the object goes back.
    _handle.Kill();
    RecycleObject::Restore();
}

void BuffItemController::Initialize(Vec3 position) {
    GetTransform().SetPosition(position);
    collider->SetEnabled(true);
    Object().SetActive(true);

    // The last use may have stopped the model partway up. From a rest height of 1, the default 0.3
    // makes it bob between 1 and 1.3.
    model->SetLocalPosition(_originPosY);
    _handle.Kill();
    _handle = Tween::LocalMoveY(*model, _originPosY.y + idleAddedY, idleDuration)
                  .SetEase(Ease::Linear)
                  .SetLoops(Tween::kForever, LoopType::Yoyo);
}

void BuffItemController::OnTriggerEnter(Collider2D& other) {
    if (!other.HasTag(AllTagAndLayer::PLAYER)) return;
    // Switched off before the effect is applied, so another contact cannot apply it twice.
    collider->SetEnabled(false);
    Object().SetActive(false);
    _handle.Kill();
    PlayEffect(AllString::FX_BuffItemDrop, model->Position());
    ApplyEffect();
}

void BuffItemController::ShowOverCat(std::string_view text) {
    ShowFloatingText(AllString::FloatingTextGet, text, Player().GetFloatingTextPoint());
}

void BuffItemOxygenRecovery::ApplyEffect() {
    Player().GetBuffOxygenRecovery(value);
    ShowOverCat(AllString::BuffItemOxygen);
}

void BuffItemSpeedUp::ApplyEffect() {
    Player().GetBuffSpeedUp(value, duration);
    ShowOverCat(AllString::BuffItemMoveSpeed);
}

}  // namespace saltpaw
