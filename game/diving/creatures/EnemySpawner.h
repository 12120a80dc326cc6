#pragma once

#include "game/diving/BaseSpawner.h"
#include "game/diving/creatures/EnemyController.h"

namespace saltpaw {

/// Fills its area with creatures, which patrol in it.
class EnemySpawner final : public BaseSpawner<EnemyController> {
    EnemyController& GetSpawnObject() override;
    void OnSpawn(const AreaMinMaxCalculateSystem& area, EnemyController& spawnObject) override;
};

}  // namespace saltpaw
