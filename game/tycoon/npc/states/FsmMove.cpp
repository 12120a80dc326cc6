#include "game/tycoon/npc/states/FsmMove.h"

#include "engine/navigation/NavAgent.h"

namespace saltpaw {
namespace {

constexpr float kShowsItsBackFrom = 0.1f;  ///< Units a second, upwards.
constexpr float kLeastSqrSpeed = 9.9999994e-11f;
constexpr float kArrivedSqrDistance = 0.01f;

}  // namespace

void FsmMove::OnEnter(OnComplete onComplete) {
    NavAgent& agent = owner->Agent();
    agent.SetEnabled(true);
    agent.SetStopped(true);
    agent.SetDestination(owner->Destination());
    agent.SetStopped(false);
    _onComplete = std::move(onComplete);
}

Task<> FsmMove::OnExecute(CancellationToken token) {
    while (!IsArrived()) {
        const Vec3 velocity = owner->Agent().Velocity();
        owner->PlayMovingBlend(velocity.y > kShowsItsBackFrom ? 1 : 0, SqrLength(velocity) >= kLeastSqrSpeed ? 1 : 0);
        owner->UpdateSpriteDirection(velocity);
        co_await NextFrame(token);
    }
}

void FsmMove::OnExit() {
    owner->ChangeState(FsmStateType::NpcIdle);
    const OnComplete onComplete = std::exchange(_onComplete, {});
    if (onComplete && IsArrived()) onComplete(*owner);
}

bool FsmMove::IsArrived() const {
    const NavAgent& agent = owner->Agent();
    return !agent.HasPath() && SqrLength(owner->GetTransform().Position() - agent.Destination()) < kArrivedSqrDistance;
}

}  // namespace saltpaw
