/*
 * Hands the component types of the dive to the engine's registry in one call. Only concrete types
 * are listed: a base such as BaseSpawner has pure virtual functions, so no object of it can be
 * made.
 */
#include "engine/scene/ComponentRegistry.h"
#include "game/diving/DivingMapController.h"
#include "game/diving/OceanColorChanger.h"
#include "game/diving/ProjectileObject.h"
#include "game/diving/creatures/EnemySpawner.h"
#include "game/diving/pickups/BuffItemController.h"
#include "game/diving/pickups/GatheringObjectSpawner.h"
#include "game/diving/ui/DepthDisplayUI.h"
#include "game/diving/ui/OxygenTimerUI.h"
#include "game/shell/Game.h"

namespace saltpaw {

void RegisterDivingComponents(ComponentRegistry& registry) {
    registry.Add<DivingMapController, OceanColorChanger, ProjectileObject>();
    registry.Add<EnemyController, EnemySpawner>();
    registry.Add<BuffItemOxygenRecovery, BuffItemSpeedUp, GatheringObject, GatheringObjectSpawner>();
    registry.Add<DepthDisplayUI, OxygenTimerUI>();
}

}  // namespace saltpaw
