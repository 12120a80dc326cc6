#include "game/tycoon/structures/aquarium/StructureAquariumController.h"

#include <utility>

#include "engine/assets/Fields.h"
#include "game/player/PlayerManager.h"
#include "game/tycoon/map/TycoonMapController.h"

namespace saltpaw {
namespace {

/// The tank appears where its buyer stands.
constexpr Vec3 kClearOfTheTank{0, -1, 0};

}  // namespace

void StructureAquariumController::Describe(Fields& fields) {
    BaseStructureController::Describe(fields);
    fields("lockedObstacle", lockedObstacle);
    fields("creatureControlSystem", creatureControlSystem);
}

void StructureAquariumController::OnOnceInitialize() {
    creatureControlSystem.Initialize();
    _isSetUp = true;
}

void StructureAquariumController::Unlock(bool useEffect) {
    BaseStructureController::Unlock(useEffect);
    lockedObstacle->SetActive(false);
    MapController().BuildNavMesh();
    Spawn();
    if (useEffect) Player().SetPosition(GetTransform().Position() + kClearOfTheTank);
}

void StructureAquariumController::_OnEnterTycoon() {
    if (!IsLocked()) Spawn();
}

void StructureAquariumController::_OnLeaveTycoon() {
    _isSpawned = false;
    creatureControlSystem.ClearCreature();
}

void StructureAquariumController::Spawn() {
    // A tank whose row is not locked is unlocked before it knows its water; it fills when the restaurant is entered.
    if (!_isSetUp) return;
    if (!std::exchange(_isSpawned, true)) creatureControlSystem.SpawnCreature();
}

}  // namespace saltpaw
