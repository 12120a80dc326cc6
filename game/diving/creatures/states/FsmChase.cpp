/*
 * Steers a creature at the cat frame by frame, and leaves for an attack or for idling.
 */
#include "game/diving/creatures/states/FsmChase.h"

#include "game/diving/creatures/EnemyController.h"

namespace saltpaw::Enemy::AI {

Task<> FsmChase::OnExecute(CancellationToken token) {
    while (true) {
        // When the attack is refused, the chase goes on and asks again next frame.
        if (IsInDashRange() && owner->TryAttackState()) co_return;
        if (!IsStillEngaged()) co_return owner->ChangeState(FsmStateType::FishIdle);
        Swim(DirectionToCat());
        co_await NextFrame(token);
    }
}

bool FsmChase::IsInDashRange() const {
    const SkillFunctionDatatable& skill = owner->SkillData();
    return skill.attackType == EnemyAttackType::Dash && DistanceToCat() <= skill.detectRange;
}

}  // namespace saltpaw::Enemy::AI
