/*
 * Hires cleaners from the pool and sends an idle one to a table that has been used.
 */
#include "game/tycoon/npc/control/NpcCleanerControlSystem.h"

#include "game/shell/assets/FactoryManager.h"
#include "game/tycoon/structures/guest/StructureGuestTableController.h"

namespace saltpaw {

void NpcCleanerControlSystem::OnUsedGuestTable(StructureGuestTableController* table) {
    // Checked before the pop, because a cleaner popped without a job would be missing from the
    // idle list.
    if (!table || !table->IsDirtiedChairExist() || table->IsCleaning()) return;
    if (NpcCleaner* cleaner = PopIdleNpc()) cleaner->MoveToClean(*table);
}

NpcCleaner* NpcCleanerControlSystem::GetNpc() {
    return Pools().Npc.GetNpcCleaner();
}

void NpcCleanerControlSystem::InitializeNpc(NpcCleaner& npc) {
    npc.Initialize(*data.MapController, data.DrawHome());
}

}  // namespace saltpaw
