#pragma once

#include "game/tycoon/npc/staff/NpcCleaner.h"
#include "game/tycoon/npc/states/BaseFsmNpc.h"

namespace saltpaw {

/// Cleans every dirty chair of one table. A table that somebody else is cleaning is left to them.
class FsmCleaning final : public BaseFsmNpc<NpcCleaner> {
public:
    FsmStateType FsmType() const override { return FsmStateType::CleanerCleaning; }

private:
    void _OnEnter(OnComplete onComplete) override;
    Task<> _OnExecute(CancellationToken token) override;
    void OnExit() override;

    float _duration = 0;
    Ref<StructureGuestTableController> _guestTable;  ///< Until the job is done.
};

}  // namespace saltpaw
