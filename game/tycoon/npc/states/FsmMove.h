#pragma once

#include "game/tycoon/npc/NpcCat.h"

namespace saltpaw {

/// Walks to the cat's destination. However the walk ends, the cat turns idle; the callback runs only if it got there,
/// also when another walk cuts this one short after that. A cat that stands still keeps the way it faces.
class FsmMove final : public BaseFsm<NpcCat> {
public:
    FsmStateType FsmType() const override { return FsmStateType::NpcMove; }

private:
    void OnEnter(OnComplete onComplete) override;
    Task<> OnExecute(CancellationToken token) override;
    void OnExit() override;
    bool IsArrived() const;

    OnComplete _onComplete;
};

}  // namespace saltpaw
