#pragma once

#include "game/tycoon/npc/customer/NpcCustomer.h"
#include "game/tycoon/npc/states/BaseFsmNpc.h"

namespace saltpaw {

/// Takes the eating time of the dish that was ordered. The callback finds the customer idle.
class FsmEating final : public BaseFsmNpc<NpcCustomer> {
public:
    FsmStateType FsmType() const override { return FsmStateType::CustomerEating; }

private:
    void _OnEnter(OnComplete onComplete) override;
    Task<> _OnExecute(CancellationToken token) override;
    void OnExit() override;

    float _eatingTime = 0;
    OnComplete _onComplete;
};

}  // namespace saltpaw
