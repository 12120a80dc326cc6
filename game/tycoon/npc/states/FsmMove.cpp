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
    _isWalking = true;
    while (!IsArrived()) {
        const Vec3 velocity = owner->Agent().Velocity();
        const bool isMoving = SqrLength(velocity) >= kLeastSqrSpeed;
        owner->PlayMovingBlend(velocity.y > kShowsItsBackFrom ? 1 : 0, isMoving ? 1 : 0);
        if (isMoving) owner->UpdateSpriteDirection(velocity);
        co_await NextFrame(token);
    }
    _isWalking = false;
}

void FsmMove::OnExit() {
    const bool isCutShort = std::exchange(_isWalking, false);
    const OnComplete onComplete = std::exchange(_onComplete, {});
    if (!onComplete || !IsArrived()) return owner->ChangeState(FsmStateType::NpcIdle);
    if (isCutShort) {
        // The walk that cut this one short has the last word, so what the callback asks for must come first.
        owner->ChangeState(FsmStateType::NpcIdle);
        onComplete(*owner);
    } else {
        // The idle state runs it, so that it finds the cat idle also after a walk that ended in its first check,
        // while the change that started it was still being made.
        owner->ChangeState(FsmStateType::NpcIdle, onComplete);
    }
}

bool FsmMove::IsArrived() const {
    const NavAgent& agent = owner->Agent();
    return !agent.HasPath() && SqrLength(owner->GetTransform().Position() - agent.Destination()) < kArrivedSqrDistance;
}

}  // namespace saltpaw
