#pragma once

#include "game/tycoon/npc/NpcCat.h"

namespace saltpaw::Npc::AI {

/// Stands still. It ends at once, and stays the current state until another is asked for.
class FsmIdle final : public BaseFsm<NpcCat> {
public:
    FsmStateType FsmType() const override { return FsmStateType::NpcIdle; }

private:
    void OnEnter(OnComplete onComplete) override;
};

}  // namespace saltpaw::Npc::AI
