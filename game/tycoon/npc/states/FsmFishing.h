#pragma once

#include "game/tycoon/npc/staff/NpcFisher.h"
#include "game/tycoon/npc/states/BaseFsmNpc.h"

namespace saltpaw {

/// Waits for a bite, reels in, and holds the catch up.
class FsmFishing final : public BaseFsmNpc<NpcFisher> {
public:
    FsmStateType FsmType() const override { return FsmStateType::FisherFishing; }

private:
    Task<> _OnExecute(CancellationToken token) override;
    void Pose(FishRodAnimationParams rod, CatAnimationParams cat);
};

}  // namespace saltpaw
