#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Math.h"
#include "game/view/systems/AreaMinMaxCalculateSystem.h"

namespace saltpaw {

class EnemyController;
class Fields;
class GatheringObject;
class Transform;

/// Fills the aquarium with a fixed set of pooled creatures, and empties it. What lies on the floor keeps its spot from
/// one visit to the next.
class CreatureControlSystem {
public:
    void Describe(Fields& fields);

    void Initialize();
    void SpawnCreature();
    void ClearCreature();

private:
    void AddFish(int id);
    void AddGatheringObject(int id);
    void Place(Transform& creature, Vec3 position) const;

    Ref<Transform> creatureParent;
    AreaMinMaxCalculateSystem innerSurface;   ///< Where the fish swim.
    AreaMinMaxCalculateSystem bottomSurface;  ///< Where the rest lies.
    std::vector<int> creatureIds;
    float creatureScale = 1;  ///< The sea's creatures are drawn smaller behind the glass.

    std::vector<Ref<EnemyController>> _fishes;
    std::vector<Ref<GatheringObject>> _gatheringObjects;
    std::vector<Vec3> _gatheringObjectPoints;
};

}  // namespace saltpaw
