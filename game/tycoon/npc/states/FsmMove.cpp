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
        const bool isMoving = SqrLength(velocity) >= kLeastSqrSpeed;
        owner->PlayMovingBlend(velocity.y > kShowsItsBackFrom ? 1 : 0, isMoving ? 1 : 0);
        if (isMoving) owner->UpdateSpriteDirection(velocity);
        co_await NextFrame(token);
    }
}

void FsmMove::OnExit() {
    OnComplete onComplete = std::exchange(_onComplete, {});
    const bool isArrived = IsArrived();
    owner->ChangeState(FsmStateType::NpcIdle);
    // In its turn, right after the idle state, also when the exit runs inside the change that cuts the walk short.
    if (onComplete && isArrived) owner->CallInTurn(std::move(onComplete));
}

bool FsmMove::IsArrived() const {
    const NavAgent& agent = owner->Agent();
    return !agent.HasPath() && SqrLength(owner->GetTransform().Position() - agent.Destination()) < kArrivedSqrDistance;
}

}  // namespace saltpaw
