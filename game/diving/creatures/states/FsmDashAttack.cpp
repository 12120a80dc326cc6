/*
 * Runs a charge in timed stages: the creature faces the cat, glides backwards, then glides
 * forwards, and goes back to idling. OnEnter has to read the timings and the speed first, as
 * OnExecute works from them.
 */
#include "game/diving/creatures/states/FsmDashAttack.h"

#include "engine/app/Time.h"
#include "engine/navigation/NavAgent.h"
#include "framework/core/Pimble.h"
#include "game/diving/creatures/EnemyController.h"

namespace saltpaw {

void FsmDashAttack::OnEnter(OnComplete) {
    const std::vector<float>& values = owner->SkillData().values;
    float speedFactor = 0;
    Pimble::TryGetItemAtIndex(values, 0, _stopDuration);
    Pimble::TryGetItemAtIndex(values, 1, _dashDelay);
    Pimble::TryGetItemAtIndex(values, 2, _dashDuration);
    Pimble::TryGetItemAtIndex(values, 3, speedFactor);
    _dashSpeed = owner->Agent().speed * speedFactor;
}

Task<> FsmDashAttack::OnExecute(CancellationToken token) {
    for (const double end = Time::Now() + _stopDuration; Time::Now() < end;) {
        owner->UpdateSpriteDirection(DirectionToCat());
        co_await NextFrame(token);
    }

    // The line is taken once, after the aim, so a cat that moves during the glides is not
    // followed.
    const Vec2 charge = DirectionToCat() * _dashSpeed;
    co_await Glide(-charge, _dashDelay, token);
    co_await Glide(charge, _dashDuration, token);

    owner->Agent().SetStopped(true);
    owner->ChangeState(FsmStateType::FishIdle);
}

Task<> FsmDashAttack::Glide(Vec2 velocity, float seconds, CancellationToken token) {
    for (const double end = Time::Now() + seconds; Time::Now() < end;) {
        // The frame that crosses the end still gets its push, while a stage of zero seconds moves
        // nothing.
        co_await NextFrame(token);
        Push(velocity);
    }
}

}  // namespace saltpaw
