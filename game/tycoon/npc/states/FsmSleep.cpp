#include "game/tycoon/npc/states/FsmSleep.h"

#include "framework/core/FXController.h"
#include "game/shell/AllString.h"

namespace saltpaw {

void FsmSleep::OnEnter(OnComplete) {
    owner->StopWalking();
    _fxSleep.Restore();
    _fxSleep = owner->PlayEffect(AllString::FX_Sleep);
    owner->PlayAnimation(CatAnimationParams::IsSleep);
}

Task<> FsmSleep::OnExecute(CancellationToken token) {
    while (true) co_await NextFrame(token);
}

void FsmSleep::OnExit() {
    _fxSleep.Restore();
}

}  // namespace saltpaw
