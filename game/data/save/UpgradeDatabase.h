#pragma once

#include "game/data/save/LocalData.h"
#include "game/data/save/Store.h"

namespace saltpaw {

/// The levels of the cat's stats and of the staff offers. Level 1 means never bought.
class UpgradeDatabase : public Store<UpgradeData> {
public:
    int GetUpgradeLevel(StatusType type) { return Data().upgradeLevels.GetOrAdd(type, 1); }
    void Upgrade(StatusType type) { ++Data().upgradeLevels.GetOrAdd(type, 1); }

    int GetHrUpgradesLevel(int hrBuyDataId) { return Data().hrUpgrades.GetOrAdd(hrBuyDataId, 1); }
    void HrUpgrades(int hrBuyDataId) { ++Data().hrUpgrades.GetOrAdd(hrBuyDataId, 1); }
};

}  // namespace saltpaw
