/*
 * Scales the player's whole position, z included, in the late update: at 0.01, 100 units move it
 * by 1.
 */
#include "game/view/world/BackgroundMovingController.h"

#include "engine/assets/Fields.h"
#include "game/player/PlayerManager.h"

namespace saltpaw {

void BackgroundMovingController::Describe(Fields& fields) {
    fields("movingFactor", movingFactor);
}

void BackgroundMovingController::OnLateUpdate() {
    GetTransform().SetPosition(movingFactor * Player().GetPositionVec3());
}

}  // namespace saltpaw
