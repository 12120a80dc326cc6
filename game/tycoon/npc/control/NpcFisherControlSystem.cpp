/*
 * Places fishers at their spawn points and sets the idle ones fishing. A fisher can also start by
 * itself, so each is given a handler at hiring that takes it off the idle list.
 */
#include "game/tycoon/npc/control/NpcFisherControlSystem.h"

#include "framework/core/Pimble.h"
#include "game/shell/assets/FactoryManager.h"

namespace saltpaw {

Vec3 NpcFisherControlSystem::GetSpawnPosition() const {
    const auto& points = data.SpawnPoints;
    // `AddNpc` lists a cat only after `InitializeNpc`, so the size is the newcomer's own index:
    // with 3 points, hires 0 to 2 take them in order and the fourth draws one.
    return (allNpcs.size() < points.size() ? points[allNpcs.size()] : Pimble::GetRandomItem(points))->Position();
}

void NpcFisherControlSystem::DoWork() {
    for (std::size_t i = 0; i < idleNpcs.size();) {
        NpcFisher& fisher = *idleNpcs[i];
        if (fisher.IsAbleToFishing()) {
            // Striking off moves the next fisher into slot `i`, so the index stays put here and
            // grows only when a fisher is passed over.
            StrikeOffIdleList(fisher);
            fisher.DoFishing();
        } else {
            ++i;
        }
    }
}

NpcFisher* NpcFisherControlSystem::GetNpc() {
    return Pools().Npc.GetNpcFisher();
}

void NpcFisherControlSystem::InitializeNpc(NpcFisher& npc) {
    npc.onStartFishing = {this, &NpcFisherControlSystem::StrikeOffIdleList};
    npc.Initialize(*data.MapController, GetSpawnPosition());
}

void NpcFisherControlSystem::StrikeOffIdleList(NpcFisher& npc) {
    // Does nothing for a fisher that is not listed, so the second call, through `onStartFishing`,
    // is harmless.
    std::erase(idleNpcs, &npc);
}

}  // namespace saltpaw
