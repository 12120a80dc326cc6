#pragma once

#include <vector>

#include "engine/tasks/Task.h"
#include "engine/tween/Tween.h"
#include "framework/core/OffsetBezierSystem.h"
#include "framework/core/pool/RecycleObject.h"
#include "game/view/systems/AreaMinMaxCalculateSystem.h"

namespace saltpaw {

class EnemyController;
class GatheringObject;
class ItemAmountSystem;

/// Another way to fill a tank, which no structure uses at present: the cat throws in the catch of its last dive.
class CreatureThrowSystem {
public:
    void Describe(Fields& fields);

    void Initialize(ItemAmountSystem& itemAmountSystem);
    /// After a second, moves the creatures of the dive bag to the inventory, empties the bag, and throws them.
    void DoThrow();

private:
    Task<> _ThrowTask(CancellationToken token);
    Task<> ThrowFish(CancellationToken token, std::vector<int> fishes);
    Task<> ThrowSeaweed(CancellationToken token, std::vector<int> seaweed);
    Task<> LandFish(int id, Lease<EnemyController> fish);
    Task<> LandSeaweed(int id, Lease<GatheringObject> object);
    Tween FlyToSurface(Transform& creature) const;

    AreaMinMaxCalculateSystem waterSurface;
    AreaMinMaxCalculateSystem innerSurface;
    AreaMinMaxCalculateSystem bottomSurface;
    float throwDuration = 1.5f;
    float fallingDuration = 3;
    OffsetBezierSystem firstThrowOffsetBezierSystem;
    OffsetBezierSystem fallingOffsetBezierSystem;

    Ref<ItemAmountSystem> _itemAmountSystem;
    CancellationSource _tokenSource;
    CancellationSource _flights;  ///< Never cancelled: what has been thrown lands, unless this system is gone.
};

}  // namespace saltpaw
