#include "game/tycoon/npc/states/FsmIdle.h"

namespace saltpaw::Npc::AI {

void FsmIdle::OnEnter(OnComplete onComplete) {
    owner->StopWalking();
    owner->PlayAnimation(CatAnimationParams::Idle);
    _onComplete = std::move(onComplete);
}

Task<> FsmIdle::OnExecute(CancellationToken /*token*/) {
    if (const OnComplete onComplete = std::exchange(_onComplete, {})) onComplete(*owner);
    co_return;
}

}  // namespace saltpaw::Npc::AI
