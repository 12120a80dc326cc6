/*
 * Turns a collider's object on and scales it to the sprite's drawn size plus an offset.
 */
#include "game/view/world/RockColliderController.h"

#include "engine/assets/Fields.h"
#include "engine/render/SpriteRenderer.h"

namespace saltpaw {

void RockColliderController::Describe(Fields& fields) {
    fields("rockRenderer", rockRenderer);
    fields("collider", collider);
    fields("offset", offset);
}

void RockColliderController::UpdateCollider() {
    if (!rockRenderer || !collider) return;
    collider->Object().SetActive(true);
    // A drawn size of (-2, 3) with an offset of (1, 1) gives (3, 4, 1).
    collider->SetLocalScale(ToVec3(glm::abs(rockRenderer->DrawnSize()) + offset, 1));
}

}  // namespace saltpaw
