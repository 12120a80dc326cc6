/*
 * Decides when a creature may attack. The skill only changes the creature's state, while the body
 * attack deals its damage here. Each has its own time stamp, so neither delays the other.
 */
#include "game/diving/creatures/EnemyAttackSystem.h"

#include "engine/app/Log.h"
#include "engine/app/Time.h"
#include "framework/core/combat/AttackInfo.h"
#include "framework/core/combat/PimblePhysics2D.h"
#include "game/diving/creatures/EnemyController.h"

namespace saltpaw::EnemySystem {

void AttackSystem::Initialize(EnemyController& owner, float attackPower) {
    _owner = &owner;
    _attackPower = attackPower;
}

bool AttackSystem::IsAttackable() const {
    return Time::Now() > _attackedTime + _owner->SkillData().cooldown;
}

bool AttackSystem::TryAttackState() {
    if (!IsAttackable()) return false;
    _attackedTime = Time::Now();

    // The order matters: a creature with both states always dashes, as the first match returns.
    for (const FsmStateType attack : {FsmStateType::FishDashAttack, FsmStateType::FishRangeAttack}) {
        if (!_owner->HasState(attack)) continue;
        _owner->ChangeState(attack);
        return true;
    }
    Log::Error(kCannotEngage);
    return false;
}

void AttackSystem::OnBodyAttack(Collider2D& collider) {
    const float cooldown = _owner->BehaviorData().bodyAttackCooldown;
    // A cooldown of 0 turns the body attack off, rather than letting it hit without pause.
    if (cooldown == 0 || Time::Now() < _bodyAttackedTime + cooldown) return;
    _bodyAttackedTime = Time::Now();

    if (IHitable* target = PimblePhysics2D::GetTarget(&collider)) {
        // The cast drops the fraction, so an attack power of 7.9 deals 7.
        target->TakeHit({.Attacker = _owner, .PowerInfo = {.Damage = static_cast<int>(_attackPower)}});
    }
}

}  // namespace saltpaw::EnemySystem
