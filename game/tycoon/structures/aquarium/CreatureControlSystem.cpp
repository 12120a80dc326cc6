/*
 * Stocks the aquarium from a fixed list of ids and hands everything back to the pools afterwards.
 * Initialize must run first, since spawning draws positions from both surfaces. SpawnCreature
 * sorts each id by its creature type, and Place gives both kinds the same parent, rotation and
 * scale. ClearCreature has to come between two spawns, or the second would add to the first.
 */
#include "game/tycoon/structures/aquarium/CreatureControlSystem.h"

#include "engine/assets/Fields.h"
#include "framework/data/GetData.h"
#include "game/diving/creatures/EnemyController.h"
#include "game/diving/pickups/GatheringObject.h"
#include "game/shell/assets/FactoryManager.h"

namespace saltpaw {

void CreatureControlSystem::Describe(Fields& fields) {
    fields("creatureParent", creatureParent);
    fields("innerSurface", innerSurface);
    fields("bottomSurface", bottomSurface);
    fields("creatureIds", creatureIds);
    fields("creatureScale", creatureScale);
}

void CreatureControlSystem::Initialize() {
    innerSurface.Initialize();
    bottomSurface.Initialize();
}

void CreatureControlSystem::SpawnCreature() {
    // An id listed twice gives two creatures.
    for (const int id : creatureIds) {
        switch (GetData<EnemyBehaviorDatatable>::Find(id).creatureType) {
            case SeaCreatureType::Fish: AddFish(id); break;
            case SeaCreatureType::Gathering: AddGatheringObject(id); break;
            default: Log::Error("Creature type not supported. id = {}", id);
        }
    }
}

void CreatureControlSystem::ClearCreature() {
    for (const auto& fish : _fishes) fish->Restore();
    for (const auto& object : _gatheringObjects) object->Restore();
    // The lists must be emptied as well: the length of the second one picks the next floor spot.
    _fishes.clear();
    _gatheringObjects.clear();
}

void CreatureControlSystem::AddFish(int id) {
    EnemyController* fish = Pools().Enemy.GetObject(id);
    if (!fish) return;
    fish->OnStartThrow();
    Place(fish->GetTransform(), innerSurface.GetRandomPositionVec3());
    _fishes.push_back(fish);
    fish->OnArrivedAquarium(innerSurface);
}

void CreatureControlSystem::AddGatheringObject(int id) {
    GatheringObject* object = Pools().GatheringObject.GetObject(id);
    if (!object) return;
    object->OnStartThrow();
    // The count so far is the index of the spot. Three objects on the first visit draw three
    // points; on the next visit the list starts empty but the points remain, so indexes 0 to 2
    // reuse them.
    const std::size_t spot = _gatheringObjects.size();
    if (spot == _gatheringObjectPoints.size()) _gatheringObjectPoints.push_back(bottomSurface.GetRandomPositionVec3());
    Place(object->GetTransform(), _gatheringObjectPoints[spot]);
    _gatheringObjects.push_back(object);
}

void CreatureControlSystem::Place(Transform& creature, Vec3 position) const {
    creature.SetParent(creatureParent);
    creature.SetPosition(position);
    creature.SetRotation({});
    // The pool gives back the template's scale when the creature returns to the sea.
    creature.SetLocalScale(Vec3(creatureScale));
}

}  // namespace saltpaw
