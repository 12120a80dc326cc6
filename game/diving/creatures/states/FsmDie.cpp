/*
 * Plays out a creature's death: a stun effect, a pause, then a curved flight to the cat while the
 * sprite fades. OnExecute runs these stages, and OnExit settles what is still owed, the effect's
 * end and the drop.
 */
#include "game/diving/creatures/states/FsmDie.h"

#include <utility>

#include "engine/navigation/NavAgent.h"
#include "engine/physics/Body2D.h"
#include "engine/render/SpriteRenderer.h"
#include "framework/core/FXController.h"
#include "framework/data/CommonConfigContainer.h"
#include "game/diving/creatures/EnemyController.h"
#include "game/player/PlayerManager.h"
#include "game/shell/AllString.h"
#include "game/view/CommonSo.h"
#include "game/view/systems/OffsetBezierHelper.h"

namespace saltpaw::Enemy::AI {
namespace {

using Config = CommonConfigContainer<float>;

struct DeathTuning {
    float alphaDefault = Config::GetValue(AllString::MonsterDieAlphaDefault);
    float alphaDelay = Config::GetValue(AllString::MonsterDieAlphaDelay);
    float alphaMin = Config::GetValue(AllString::MonsterDieAlphaMin);
    float alphaDuration = Config::GetValue(AllString::MonsterDieAlphaDuration);
};

const DeathTuning& Tuning() {
    return PerApp<DeathTuning>();
}

}  // namespace

void FsmDie::OnEnter(OnComplete) {
    // The flight sets the body's position itself, so the agent must not steer it as well. FsmIdle
    // enables it again.
    owner->Agent().SetEnabled(false);
    _owesDrop = true;
}

Task<> FsmDie::OnExecute(CancellationToken token) {
    _fxStun = owner->PlayOnModel(AllString::FX_Stun);
    SetAlpha(Tuning().alphaDefault);
    co_await Delay(Tuning().alphaDelay, token);
    EndStun();

    const Tween flight = FlyToCat();
    // Cancelled when its pool takes the body back; left flying, it would drag the body's next creature to the cat.
    token.OnCancel([flight] { flight.Kill(); });
    co_await flight.Finished(token);
}

void FsmDie::OnExit() {
    EndStun();
    // The flag is cleared before the call, so a second exit finds nothing owed.
    if (std::exchange(_owesDrop, false)) owner->OnDieComplete();
}

Tween FsmDie::FlyToCat() {
    Body2D& body = owner->Rigid();
    // Fades in a straight line down to a floor: from 0.8 with a minimum of 0.3, it is 0.4 halfway
    // and stays at 0.3 from t = 0.625.
    const auto fade = [this](float t) { SetAlpha(std::max(Tuning().alphaMin, (1 - t) * Tuning().alphaDefault)); };
    return OffsetBezierHelper::DoBezierCurve([&body] { return ToVec3(body.Position()); },
                                             [] { return Player().GetPositionVec3(); },
                                             [&body](Vec3 position) { body.SetPosition(position); },
                                             Tuning().alphaDuration, CommonSo::Get().itemFly, fade)
        .BindTo(body);
}

void FsmDie::EndStun() {
    // Both OnExecute and OnExit come here; the lease is emptied first, so the later call does
    // nothing.
    if (FXController* stun = std::exchange(_fxStun, nullptr)) stun->StopAndRestore();
}

void FsmDie::SetAlpha(float alpha) {
    owner->GetSpriteRenderer().color = Color::White().WithAlpha(alpha);
}

}  // namespace saltpaw::Enemy::AI
