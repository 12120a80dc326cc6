#pragma once

#include "game/tycoon/npc/control/BaseNpcControlSystem.h"
#include "game/tycoon/npc/staff/NpcCleaner.h"

namespace saltpaw {

class NpcCleanerControlSystem final : public BaseNpcControlSystem<NpcCleaner, BaseNpcControlSystemData> {
public:
    /// Sends one idle cleaner, if there is a table and it has a dirty chair that nobody is cleaning.
    void OnUsedGuestTable(StructureGuestTableController* table);

private:
    NpcCleaner* GetNpc() override;
    void InitializeNpc(NpcCleaner& npc) override;
};

}  // namespace saltpaw
