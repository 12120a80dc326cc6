/*
 * Hires servers from the pool and sends the one that became free last to a cooking table whose
 * dish is done. With no table, nobody is popped.
 */
#include "game/tycoon/npc/control/NpcServerControlSystem.h"

#include "game/shell/assets/FactoryManager.h"

namespace saltpaw {

void NpcServerControlSystem::OnCompleteCookCuisine(StructureCookingTableController* table) {
    if (!table) return;
    if (NpcServer* server = PopIdleNpc()) server->MoveToAddCuisine(*table);
}

NpcServer* NpcServerControlSystem::GetNpc() {
    return Pools().Npc.GetNpcServer();
}

void NpcServerControlSystem::InitializeNpc(NpcServer& npc) {
    npc.Initialize(*data.MapController, data.DrawHome());
}

}  // namespace saltpaw
