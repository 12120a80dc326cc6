/*
 * Puts a pooled arrow at a place, picks its sprite and bobs it until the next ShowArrow or Restore
 * kills the tween. The root takes the world position and the sprite's own transform does the
 * bobbing, so the two do not disturb each other.
 */
#include "game/view/markers/PointerArrowController.h"

#include "engine/app/Log.h"
#include "engine/assets/Fields.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"

namespace saltpaw {

void PointerArrowController::Describe(Fields& fields) {
    RecycleObject::Describe(fields);
    fields("arrow", arrow);
    fields("moveValue", moveValue);
    fields("duration", duration);
    fields("bigRed", bigRed);
    fields("bigYellow", bigYellow);
    fields("smallRed", smallRed);
    fields("smallYellow", smallYellow);
}

void PointerArrowController::ShowArrow(Vec3 position, ArrowType arrowType) {
    _arrowHandle.Kill();
    GetTransform().SetPosition(position);
    ChangeArrowSprite(arrowType);
    // Back to the start of the bob. An arrow caught at a height of 0.25 would otherwise bob
    // between there and 0.4.
    arrow->GetTransform().SetLocalPosition({});
    _arrowHandle =
        Tween::LocalMoveY(arrow->GetTransform(), moveValue, duration).SetLoops(Tween::kForever, LoopType::Yoyo);
}

void PointerArrowController::ChangeArrowSprite(ArrowType arrowType) {
    switch (arrowType) {
        case ArrowType::BigRed: arrow->sprite = bigRed; break;
        case ArrowType::BigYellow: arrow->sprite = bigYellow; break;
        case ArrowType::SmallRed: arrow->sprite = smallRed; break;
        case ArrowType::SmallYellow: arrow->sprite = smallYellow; break;
        // None ends up here too, and the arrow keeps the sprite it had.
        default: Log::Error("ArrowType is not supported");
    }
}

void PointerArrowController::Restore() {
    _arrowHandle.Kill();
    RecycleObject::Restore();
}

}  // namespace saltpaw
