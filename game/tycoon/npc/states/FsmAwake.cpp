#include "game/tycoon/npc/states/FsmAwake.h"

#include "framework/core/FXController.h"
#include "framework/services/sound/SoundManager.h"
#include "game/shell/AllString.h"

namespace saltpaw {
namespace {

constexpr float kWakingSeconds = 1;

}  // namespace

void FsmAwake::OnEnter(OnComplete) {
    owner->StopWalking();
    Startle(_fxSleepEnd, owner->PlayUprightEffect(AllString::FX_Sleep, {}));
    Startle(_fxSurprise, owner->PlayEffect(AllString::FX_Surprise));
}

void FsmAwake::Startle(Lease<FXController>& slot, FXController* effect) {
    SoundManager::Instance()->PlaySFX(AllString::Sfx_Awake, true, false);
    slot.Restore();
    slot = effect;
    owner->PlayAnimation(CatAnimationParams::Surprised);
}

Task<> FsmAwake::OnExecute(CancellationToken token) {
    co_await Delay(kWakingSeconds, token);
    owner->OnCompleteAwake();
}

void FsmAwake::OnExit() {
    _fxSleepEnd.Restore();
    _fxSurprise.Restore();
}

}  // namespace saltpaw
