/*
 * Takes each object from the gathering pool by the spawner's id, and has it call this spawner's
 * Release when gathered.
 */
#include "game/diving/pickups/GatheringObjectSpawner.h"

#include "game/shell/assets/FactoryManager.h"

namespace saltpaw {

GatheringObject& GatheringObjectSpawner::GetSpawnObject() {
    return *Pools().GatheringObject.GetObject(SpawnId());
}

void GatheringObjectSpawner::OnSpawn(const AreaMinMaxCalculateSystem&, GatheringObject& spawnObject) {
    spawnObject.OnSpawn({this, &GatheringObjectSpawner::Release});
}

}  // namespace saltpaw
