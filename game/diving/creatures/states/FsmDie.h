#pragma once

#include "engine/tween/Tween.h"
#include "framework/core/pool/RecycleObject.h"
#include "game/diving/creatures/states/CreatureState.h"

namespace saltpaw {

class FXController;

namespace Enemy::AI {

/// Hangs stunned for a moment, then flies to the cat as it fades. The drop comes when it arrives, and only once.
class FsmDie final : public CreatureState {
public:
    FsmStateType FsmType() const override { return FsmStateType::FishDie; }

private:
    void OnEnter(OnComplete) override;
    Task<> OnExecute(CancellationToken token) override;
    void OnExit() override;

    Tween FlyToCat();
    void EndStun();
    void SetAlpha(float alpha);

    Lease<FXController> _fxStun;
    bool _owesDrop = false;
};

}  // namespace Enemy::AI
}  // namespace saltpaw
