#pragma once

#include "game/diving/creatures/states/CreatureState.h"

namespace saltpaw::Enemy::AI {

/// Rests and patrols by turns until the cat comes near. Off the screen, it starts nothing new.
class FsmIdle final : public CreatureState {
public:
    FsmStateType FsmType() const override { return FsmStateType::FishIdle; }

private:
    void OnEnter(OnComplete) override;
    Task<> OnExecute(CancellationToken token) override;
    void OnExit() override;

    Task<> Idle(CancellationToken token);
    Task<> Patrol(CancellationToken token);
    /// Waits that long, or until it notices the cat.
    Task<> Watch(float seconds, CancellationToken token);
    Vec2 PickPatrolDirection(float distance) const;
};

}  // namespace saltpaw::Enemy::AI
