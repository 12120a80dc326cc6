/*
 * Stops the walk first, then plays the standing animation.
 */
#include "game/tycoon/npc/states/FsmIdle.h"

namespace saltpaw::Npc::AI {

void FsmIdle::OnEnter(OnComplete) {
    owner->StopWalking();
    owner->PlayAnimation(CatAnimationParams::Idle);
}

}  // namespace saltpaw::Npc::AI
