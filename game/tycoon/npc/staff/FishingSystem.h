#pragma once

#include <vector>

#include "framework/core/pool/RecycleObject.h"
#include "game/view/systems/DelayActionSystem.h"

namespace saltpaw {

class WorldText;

namespace Npc::Fishing {

/// A fisher's bucket. While the player stands by, it throws the catches over one at a time, newest first, and each
/// joins the inventory when it lands. Only that empties it, and it is not saved.
class FishingSystem {
public:
    void Describe(Fields& fields);
    void Initialize();

    int Count() const { return static_cast<int>(_fishIds.size()); }
    bool IsFull() const { return Count() >= maxCount; }
    bool IsExist() const { return !_fishIds.empty(); }

    void UpdateMaxCount(int count);
    void OnGetFish(int fishId);
    void UpdateUI();

    void OnEnterPlayer() { _delayActionSystem.StartAction(); }
    void OnExitPlayer() { _delayActionSystem.StopAction(); }
    void ThrowFish(int fishId, float duration);
    void ThrowFarmingObject(int objectId, float duration);

private:
    void HandOver(float duration);
    void Throw(RecycleObject& thing, int itemId, float duration);

    Ref<SceneObject> fishIconObject;
    Ref<Transform> fishStackPoint;
    Ref<WorldText> fishCountText;
    Ref<SceneObject> maxText;
    int maxCount = 10;
    std::vector<int> _fishIds;
    DelayActionSystem _delayActionSystem;
};

}  // namespace Npc::Fishing
}  // namespace saltpaw
