/*
 * Takes creatures of its id from the pool, and has their death call Release, which makes room for
 * others.
 */
#include "game/diving/creatures/EnemySpawner.h"

#include "game/shell/assets/FactoryManager.h"

namespace saltpaw {

EnemyController& EnemySpawner::GetSpawnObject() {
    return *Pools().Enemy.GetObject(SpawnId());
}

void EnemySpawner::OnSpawn(const AreaMinMaxCalculateSystem& area, EnemyController& spawnObject) {
    spawnObject.OnSpawn(area, {this, &EnemySpawner::Release});
}

}  // namespace saltpaw
