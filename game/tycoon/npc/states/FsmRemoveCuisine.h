#pragma once

#include "game/tycoon/npc/staff/NpcServer.h"
#include "game/tycoon/npc/states/BaseFsmNpc.h"

namespace saltpaw {

/// Unloads the tray onto the pickup table, and waits there for as long as that is full or locked.
class FsmRemoveCuisine final : public BaseFsmNpc<NpcServer> {
public:
    FsmStateType FsmType() const override { return FsmStateType::ServerRemoveCuisine; }

private:
    Task<> _OnExecute(CancellationToken token) override;
};

}  // namespace saltpaw
