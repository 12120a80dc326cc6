#pragma once

#include "game/diving/creatures/states/CreatureState.h"

namespace saltpaw {

/// Takes aim, backs off, and charges along that line. The charge itself does no damage: the contact does.
///
/// The skill's values are the seconds of those three stages, then the factor on the creature's speed.
class FsmDashAttack final : public Enemy::AI::CreatureState {
public:
    FsmStateType FsmType() const override { return FsmStateType::FishDashAttack; }

private:
    void OnEnter(OnComplete) override;
    Task<> OnExecute(CancellationToken token) override;
    Task<> Glide(Vec2 velocity, float seconds, CancellationToken token);

    float _stopDuration = 0;
    float _dashDelay = 0;
    float _dashDuration = 0;
    float _dashSpeed = 0;
};

}  // namespace saltpaw
