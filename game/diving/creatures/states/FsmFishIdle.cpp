/*
 * Mixes rests and patrols at random while a creature has nothing better to do, and calls OnEngage
 * when the cat comes near. Both kinds of turn wait in Watch, which can end early, so the loop asks
 * IsEngaged afterwards to tell the cat's approach from time running out.
 */
#include "game/diving/creatures/states/FsmFishIdle.h"

#include "engine/app/Random.h"
#include "engine/app/Time.h"
#include "engine/navigation/NavAgent.h"
#include "framework/core/Pimble.h"
#include "game/diving/InView.h"
#include "game/diving/creatures/EnemyController.h"

namespace saltpaw::Enemy::AI {
namespace {

constexpr Vec2 kRight{1, 0};
// Flattens a random direction: (0.5, 0.5) becomes (1.5, 0.5), about 18 degrees off level instead
// of 45.
constexpr Vec2 kMostlyLevel{3, 1};
constexpr Vec3 kNudge{0.01f, 0, 0};

}  // namespace

void FsmIdle::OnEnter(OnComplete) {
    // FsmDie leaves the agent switched off, so a body that is used again gets it back here.
    owner->Agent().SetEnabled(true);
    owner->Agent().SetStopped(true);
    SetSpeedFactor(owner->BehaviorData().patrolSpeedFactor);
}

Task<> FsmIdle::OnExecute(CancellationToken token) {
    // Asked before the first wait, so a creature that comes back to idling beside the cat engages
    // at once, even out of view.
    if (IsEngaged()) co_return owner->OnEngage(false);

    while (true) {
        co_await NextFrame(token);
        if (!IsInView(Position())) continue;
        co_await (Random::Range(0.0f, 1.0f) > 0.5f ? Idle(token) : Patrol(token));
        if (IsEngaged()) co_return owner->OnEngage(true);
    }
}

void FsmIdle::OnExit() {
    if (owner->Agent().IsEnabled()) owner->Agent().SetStopped(true);
}

Task<> FsmIdle::Idle(CancellationToken token) {
    const EnemyBehaviorDatatable& behavior = owner->BehaviorData();
    return Watch(Random::Range(behavior.idleDurationMin, behavior.idleDurationMax), token);
}

Task<> FsmIdle::Patrol(CancellationToken token) {
    const EnemyBehaviorDatatable& behavior = owner->BehaviorData();
    NavAgent& agent = owner->Agent();
    const float duration = Random::Range(behavior.patrolDurationMin, behavior.patrolDurationMax);
    // Far enough to last the whole patrol: 3 seconds at a speed of 2 ask for 6 units.
    const float distance = duration * agent.speed;
    const Vec2 direction = PickPatrolDirection(distance);
    const Vec3 target = Pimble::AddVector2ToXY(Position(), direction * distance);

    agent.Move(kNudge);
    agent.SetDestination(target);
    agent.SetStopped(false);
    owner->UpdateSpriteDirection(behavior.isOnlySideMove ? kRight : direction);

    co_await Watch(duration, token);
    agent.SetStopped(true);
}

Task<> FsmIdle::Watch(float seconds, CancellationToken token) {
    const double end = Time::Now() + seconds;
    co_await WaitWhile([&] { return Time::Now() < end && !IsEngaged(); }, token);
}

Vec2 FsmIdle::PickPatrolDirection(float distance) const {
    const Vec2 direction = owner->BehaviorData().isOnlySideMove ? (Random::Range(0, 2) == 1 ? -kRight : kRight)
                                                                : Normalized(Random::InsideUnitCircle() * kMostlyLevel);
    const AreaMinMaxCalculateSystem& area = owner->SpawnedAreaMinMax();
    const Vec3 target = Pimble::AddVector2ToXY(Position(), direction * distance);
    // Both the present spot and the target have to pass; otherwise the creature heads for the
    // area's own position, which brings a stray back.
    if (!area.IsPositionWithoutArea(Position()) && !area.IsPositionWithoutArea(target)) return direction;
    return Pimble::GetDirectionWithNoZ(Position(), area.Area()->Position());
}

}  // namespace saltpaw::Enemy::AI
