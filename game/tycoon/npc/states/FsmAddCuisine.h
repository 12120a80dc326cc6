#pragma once

#include "game/tycoon/npc/staff/NpcServer.h"
#include "game/tycoon/npc/states/BaseFsmNpc.h"

namespace saltpaw {

/// Loads the tray at a cooking table, one dish at a time, and then sends the server on: to the next table while there
/// is room and there are dishes, else to the pickup table, or home with an empty tray.
class FsmAddCuisine final : public BaseFsmNpc<NpcServer> {
public:
    FsmStateType FsmType() const override { return FsmStateType::ServerAddCuisine; }

private:
    Task<> _OnExecute(CancellationToken token) override;
    void MoveOn();
};

}  // namespace saltpaw
