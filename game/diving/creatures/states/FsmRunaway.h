#pragma once

#include "game/diving/creatures/states/CreatureState.h"

namespace saltpaw::Enemy::AI {

/// Swims straight away from the cat until it feels safe.
class FsmRunaway final : public CreatureState {
public:
    FsmStateType FsmType() const override { return FsmStateType::FishRunaway; }

private:
    void OnEnter(OnComplete) override { SetSpeedFactor(1); }
    Task<> OnExecute(CancellationToken token) override;
};

}  // namespace saltpaw::Enemy::AI
