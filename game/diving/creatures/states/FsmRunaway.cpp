/*
 * Moves a creature directly away from the cat each frame, and returns it to idling once the cat is
 * far enough.
 */
#include "game/diving/creatures/states/FsmRunaway.h"

#include "game/diving/creatures/EnemyController.h"

namespace saltpaw::Enemy::AI {

Task<> FsmRunaway::OnExecute(CancellationToken token) {
    while (IsStillEngaged()) {
        Swim(-DirectionToCat());
        co_await NextFrame(token);
    }
    owner->ChangeState(FsmStateType::FishIdle);
}

}  // namespace saltpaw::Enemy::AI
