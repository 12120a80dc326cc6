#pragma once

#include "game/tycoon/npc/control/BaseNpcControlSystem.h"
#include "game/tycoon/npc/staff/NpcServer.h"

namespace saltpaw {

class NpcServerControlSystem final : public BaseNpcControlSystem<NpcServer, BaseNpcControlSystemData> {
public:
    /// Sends one idle server, if there is one and there is a table.
    void OnCompleteCookCuisine(StructureCookingTableController* table);

private:
    NpcServer* GetNpc() override;
    void InitializeNpc(NpcServer& npc) override;
};

}  // namespace saltpaw
