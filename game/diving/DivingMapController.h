#pragma once

#include <vector>

#include "engine/math/Math.h"
#include "game/view/world/BaseMapController.h"

namespace saltpaw {

class BuffItemController;
class EnemySpawner;
class GatheringObjectSpawner;

/// The sea. One copy serves every dive: entering stocks it, and leaving gives everything in it back to the pools.
class DivingMapController final : public BaseMapController {
public:
    void Describe(Fields& fields) override;
    void InitializeByFactory(RestoreAction restore) override;

    /// Where the cat starts; the origin on a map that does not say.
    Vec3 DivingPoint() const;

    void OnEnterDiving();
    void OnLeaveDiving();

private:
    void PlaceBuffItems();

    Ref<Transform> divingPoint;
    int buffItemActivateCount = 6;  ///< How many of the points get a buff in each dive.
    std::vector<Ref<Transform>> buffItemPoints;

    std::vector<Ref<EnemySpawner>> _enemySpawners;
    std::vector<Ref<GatheringObjectSpawner>> _gatheringObjectSpawners;
    std::vector<Ref<BuffItemController>> _buffItems;
};

}  // namespace saltpaw
