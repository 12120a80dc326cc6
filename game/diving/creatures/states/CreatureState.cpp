/*
 * Gives a sea creature's states their shared senses and movement: where the cat is, whether it is
 * near enough to matter, and one frame's step through the agent. Swim takes its pace from the
 * agent's speed, so a state sets its speed factor before it swims.
 */
#include "game/diving/creatures/states/CreatureState.h"

#include "engine/app/Time.h"
#include "engine/navigation/NavAgent.h"
#include "framework/core/Pimble.h"
#include "game/data/StatusType.h"
#include "game/diving/creatures/EnemyController.h"
#include "game/player/PlayerManager.h"
#include "game/shell/phases/PhaseManager.h"

namespace saltpaw::Enemy::AI {

Vec3 CreatureState::Position() const {
    return owner->GetTransform().Position();
}

float CreatureState::DistanceToCat() const {
    return Distance(Position(), Player().GetPositionVec3());
}

Vec2 CreatureState::DirectionToCat() const {
    return Pimble::GetDirectionWithNoZ(Position(), Player().GetPositionVec3());
}

bool CreatureState::IsEngaged() const {
    return PhaseManager::Instance()->CurrentPhaseType() == EPhaseType::Diving &&
           DistanceToCat() < owner->BehaviorData().engageRange;
}

bool CreatureState::IsStillEngaged() const {
    const EnemyBehaviorDatatable& behavior = owner->BehaviorData();
    // The larger range counts: an exit range of 3 beside an engage range of 5 still holds until 5.
    return DistanceToCat() < std::max(behavior.engageExitRange, behavior.engageRange);
}

void CreatureState::Swim(Vec2 direction) {
    // Normalized again after the height is dropped, so (0.6, 0.8) becomes (1, 0) and the creature
    // keeps its full speed.
    if (owner->BehaviorData().isOnlySideMove) direction = Normalized(Vec2(direction.x, 0));
    Push(direction * owner->Agent().speed);
    owner->UpdateSpriteDirection(direction);
}

void CreatureState::Push(Vec2 velocity) {
    owner->Agent().Move(ToVec3(velocity * Time::Delta()));
}

void CreatureState::SetSpeedFactor(float factor) {
    owner->Agent().speed = factor * owner->GetStatus(StatusType::MoveSpeedWater);
}

}  // namespace saltpaw::Enemy::AI
