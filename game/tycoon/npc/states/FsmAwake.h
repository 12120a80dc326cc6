#pragma once

#include "game/tycoon/npc/NpcCat.h"

namespace saltpaw {

/// Starts up from sleep, and is ready for work a second later.
class FsmAwake final : public BaseFsm<NpcCat> {
public:
    FsmStateType FsmType() const override { return FsmStateType::NpcAwake; }

private:
    void OnEnter(OnComplete onComplete) override;
    Task<> OnExecute(CancellationToken token) override;
    void OnExit() override;
    /// Plays the effect that `play` takes into `slot`, with the sound and the start.
    template <class Play>
    void Startle(Lease<FXController>& slot, Play play);

    Lease<FXController> _fxSleepEnd;
    Lease<FXController> _fxSurprise;
};

}  // namespace saltpaw
