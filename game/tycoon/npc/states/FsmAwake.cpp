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
    Startle(_fxSleepEnd, [this] { return owner->PlayUprightEffect(AllString::FX_Sleep, {}); });
    Startle(_fxSurprise, [this] { return owner->PlayEffect(AllString::FX_Surprise); });
}

template <class Play>
void FsmAwake::Startle(Lease<FXController>& slot, Play play) {
    SoundManager::Instance()->PlaySFX(AllString::Sfx_Awake, true, false);
    // One still held goes back before the next is taken, so that a full pool never takes back another cat's.
    slot.Restore();
    slot = play();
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
