#pragma once

#include <string>
#include <vector>

#include "framework/data/GetData.h"
#include "game/data/StatusType.h"

namespace saltpaw {

/// An upgrade of the player's cat. All rows share the id 3000.
struct UpgradeInfoDatatable final : BaseDatatable {
    void Read(const RowReader& cells) override {
        cells("nameKey", nameKey);
        cells("descriptionKey", descriptionKey);
        cells("iconName", iconName);
        cells("statusType", statusType);
        cells("value", value);
        cells("upgradeCostId", upgradeCostId);
    }

    std::string nameKey;
    std::string descriptionKey;
    std::string iconName;
    StatusType statusType = StatusType::None;
    float value = 0;  ///< What each bought level adds.
    int upgradeCostId = 0;
};

/// The price of going up from a level: the n-th row of a group is for level n. No row, or level 0, is the maximum.
struct UpgradeCostDatatable final : BaseDatatable {
    void Read(const RowReader& cells) override {
        cells("level", level);
        cells("cost", cost);
    }

    int level = 0;
    int cost = 0;
};

}  // namespace saltpaw
