#include "game/tycoon/npc/states/FsmSleep.h"

#include "framework/core/FXController.h"
#include "game/shell/AllString.h"

namespace saltpaw {
namespace {

/// Where the sleeping pose lays the head, on the side that the cat faces.
constexpr Vec3 kHead{0.3f, 0, 0};

}  // namespace

void FsmSleep::OnEnter(OnComplete) {
    owner->StopWalking();
    _fxSleep.Restore();
    _fxSleep = owner->PlayUprightEffect(AllString::FX_Sleep, kHead);
    owner->PlayAnimation(CatAnimationParams::IsSleep);
}

Task<> FsmSleep::OnExecute(CancellationToken token) {
    while (true) co_await NextFrame(token);
}

void FsmSleep::OnExit() {
    _fxSleep.Restore();
}

}  // namespace saltpaw
