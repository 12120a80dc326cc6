#pragma once

#include "game/tycoon/npc/control/BaseNpcControlSystem.h"
#include "game/tycoon/npc/staff/NpcFisher.h"

namespace saltpaw {

struct FisherControlData {
    Ref<TycoonMapController> MapController;
    std::vector<Ref<Transform>> SpawnPoints;
};

class NpcFisherControlSystem final : public BaseNpcControlSystem<NpcFisher, FisherControlData> {
public:
    /// Where the next fisher stands: the points are filled in order, and then shared at random.
    Vec3 GetSpawnPosition() const;
    /// Starts every idle fisher that can fish.
    void DoWork();

private:
    NpcFisher* GetNpc() override;
    void InitializeNpc(NpcFisher& npc) override;
    void StrikeOffIdleList(NpcFisher& npc);
};

}  // namespace saltpaw
