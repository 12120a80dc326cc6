/*
 * Filters trigger events by the player's tag and hands the other collider to the matching handler.
 * Initialize stores both handlers in place of earlier ones. They run at once, without counting how
 * many player colliders are inside.
 */
#include "game/view/systems/PlayerDetector.h"

#include "engine/assets/Fields.h"
#include "engine/physics/Collider2D.h"
#include "game/shell/AllTagAndLayer.h"

namespace saltpaw {

void PlayerDetector::Describe(Fields& fields) {
    fields("collider", collider);
}

void PlayerDetector::Initialize(Handler<Collider2D&> onTriggerEnter2D, Handler<Collider2D&> onTriggerExit2D) {
    _onTriggerEnter2D = std::move(onTriggerEnter2D);
    _onTriggerExit2D = std::move(onTriggerExit2D);
}

void PlayerDetector::OnTriggerEnter(Collider2D& other) {
    if (other.HasTag(AllTagAndLayer::PLAYER)) _onTriggerEnter2D(other);
}

void PlayerDetector::OnTriggerExit(Collider2D& other) {
    if (other.HasTag(AllTagAndLayer::PLAYER)) _onTriggerExit2D(other);
}

}  // namespace saltpaw
