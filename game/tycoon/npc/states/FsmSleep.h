#pragma once

#include "game/tycoon/npc/NpcCat.h"

namespace saltpaw {

/// Sleeps until the cat is asked for another state.
class FsmSleep final : public BaseFsm<NpcCat> {
public:
    FsmStateType FsmType() const override { return FsmStateType::NpcSleep; }

private:
    void OnEnter(OnComplete onComplete) override;
    Task<> OnExecute(CancellationToken token) override;
    void OnExit() override;

    Lease<FXController> _fxSleep;
};

}  // namespace saltpaw
