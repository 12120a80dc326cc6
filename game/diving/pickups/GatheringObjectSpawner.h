#pragma once

#include "game/diving/BaseSpawner.h"
#include "game/diving/pickups/GatheringObject.h"

namespace saltpaw {

/// Fills its area with things to gather.
class GatheringObjectSpawner final : public BaseSpawner<GatheringObject> {
    GatheringObject& GetSpawnObject() override;
    void OnSpawn(const AreaMinMaxCalculateSystem& area, GatheringObject& spawnObject) override;
};

}  // namespace saltpaw
