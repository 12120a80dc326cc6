#pragma once

#include <vector>

#include "engine/core/OrderedMap.h"
#include "engine/core/Ref.h"
#include "game/shell/EventSystem.h"

namespace saltpaw {

class EnemyController;
class Fields;
class GatheringObject;

/// How many of each id a tank has been given, and those of them that it shows.
template <class T>
struct HasData {
    OrderedMap<int, int> countsData;
    OrderedMap<int, std::vector<Ref<T>>> objects;
};

/// The stock of a tank that `CreatureThrowSystem` fills: it shows a few of each kind, and every dish that is cooked
/// takes its ingredients out again.
class ItemAmountSystem : public Tracked {
public:
    void Describe(Fields& fields);

    void Initialize();
    void OnLeaveTycoon();

    /// Both count the newcomer, and send it back to its pool if its kind was full already.
    void OnAddFish(int id, EnemyController& fish);
    void OnAddGatheringObject(int id, GatheringObject& object);
    bool IsFullFish(int id) const { return IsFull(_fishes, id); }
    bool IsFullGatherObject(int id) const { return IsFull(_gatheringObjects, id); }

private:
    void OnCompleteCookCuisine(const OnCompleteCookCuisineData& data);
    void OnRemoveItem(int id);

    template <class T>
    void OnAdd(HasData<T>& hasData, int id, T& object);
    template <class T>
    void OnRemove(HasData<T>& hasData, int id);
    template <class T>
    bool IsFull(const HasData<T>& hasData, int id) const {
        const int* count = hasData.countsData.Find(id);
        return count && *count >= minAmount;
    }

    int minAmount = 7;  ///< The most that it shows of one kind.

    HasData<EnemyController> _fishes;
    HasData<GatheringObject> _gatheringObjects;
};

}  // namespace saltpaw
