#pragma once

#include "game/diving/creatures/states/CreatureState.h"

namespace saltpaw::Enemy::AI {

/// Swims at the cat until it can use its skill, or the cat gets away.
class FsmChase final : public CreatureState {
public:
    FsmStateType FsmType() const override { return FsmStateType::FishChase; }

private:
    void OnEnter(OnComplete) override { SetSpeedFactor(1); }
    Task<> OnExecute(CancellationToken token) override;
    bool IsInDashRange() const;
};

}  // namespace saltpaw::Enemy::AI
