#pragma once

#include <string>
#include <vector>

#include "framework/data/GetData.h"

namespace saltpaw {

enum class HrType { None, Cashier, Server, Cleaner, Fisher };

/// A kind of staff, and the offers on its tab.
struct HrDatatable final : BaseDatatable {
    void Read(const RowReader& cells) override {
        cells("hrType", hrType);
        cells("nameKey", nameKey);
        cells("iconName", iconName);
        cells("buyItemIds", buyItemIds);
    }

    std::string ModifyJson(std::string json) const override { return FoldColumns(json, {"buyItemIds"}); }

    HrType hrType = HrType::None;
    std::string nameKey;
    std::string iconName;
    std::vector<int> buyItemIds;
};

/// An offer of the staff popup. At level L its effect is baseValue + levelValue × (L - 1), and it costs L × levelPrice.
struct HrBuyDatatable final : BaseDatatable {
    void Read(const RowReader& cells) override {
        cells("conditionId", conditionId);
        cells("nameKey", nameKey);
        cells("descriptionKey", descriptionKey);
        cells("iconName", iconName);
        cells("maxLevel", maxLevel);
        cells("baseValue", baseValue);
        cells("levelValue", levelValue);
        cells("levelPrice", levelPrice);
    }

    int conditionId = 0;  ///< An offer that must have been bought before this one shows, or 0.
    std::string nameKey;
    std::string descriptionKey;
    std::string iconName;
    int maxLevel = 0;
    float baseValue = 0;
    float levelValue = 0;
    int levelPrice = 0;
};

}  // namespace saltpaw
