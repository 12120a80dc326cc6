#pragma once

#include "engine/core/Ref.h"
#include "game/data/save/LocalData.h"
#include "game/data/save/Store.h"

namespace saltpaw {

class TycoonMapController;

/// The live state of the restaurant. Removing a value removes the first equal one, and nothing when there is none.
class OngoingDatabase : public Store<OngoingData> {
public:
    void OnUnlockStructure(int structureId);
    bool GetStructureUnlock(int structureId) const;
    void OnPayForUnlockStructure(int structureId, int remainedCost);
    int GetRemainedUnlockCost(int structureId) { return Data().structureRemainedUnlockCost[structureId]; }

    void OnAddCustomer() { ++Data().waitingCustomerCount; }
    void OnRemoveCustomer() { --Data().waitingCustomerCount; }
    int GetWaitingCustomerCount() const { return Data().waitingCustomerCount; }

    void OnAddCuisine(int cuisineId) { Data().remainedCuisineIds.push_back(cuisineId); }
    void OnRemoveCuisine(int cuisineId);
    std::vector<int>& GetRemainedCuisineIds() { return Data().remainedCuisineIds; }

    void OnAddMoneyStack(int structureId, int moneyValue) { Data().stackedMoneys[structureId].push_back(moneyValue); }
    void OnRemoveMoneyStack(int structureId, int moneyValue);
    /// Null for a stack that never held coins.
    std::vector<int>* GetMoneyStackValues(int structureId) { return Data().stackedMoneys.Find(structureId); }

    void OnDirtiedTable(int structureId) { ++Data().dirtiedTables[structureId]; }
    void OnCleanDirtiedTable(int structureId);
    int GetDirtiedTableCount(int structureId) { return Data().dirtiedTables[structureId]; }

    void OnCompleteCookingTableCuisine(int structureId, int cuisineId);
    void OnRemoveCookingTableCuisine(int structureId, int cuisineId);
    /// Null for a table that never cooked.
    std::vector<int>* GetCookingTableCuisineIds(int structureId) {
        return Data()._cookingTableCuisineIds.Find(structureId);
    }

    void OnDiving() { ++Data().divingCount; }
    void OnDead() { ++Data().divingDieCount; }

    /// The restaurant in use; never saved.
    void UpdateCurrentMap(Ref<TycoonMapController> map) { _currentMap = map; }
    TycoonMapController* GetCurrentMap() const { return _currentMap; }

private:
    Ref<TycoonMapController> _currentMap;
};

}  // namespace saltpaw
