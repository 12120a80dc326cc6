#pragma once

#include <string>
#include <vector>

#include "framework/data/GetData.h"

namespace saltpaw {

/// Anything that the inventory holds. Item 10 is the gold coin.
struct ItemDatatable final : BaseDatatable {
    void Read(const RowReader& cells) override {
        cells("nameKey", nameKey);
        cells("descriptionKey", descriptionKey);
        cells("iconName", iconName);
    }

    std::string nameKey;
    std::string descriptionKey;
    std::string iconName;
};

}  // namespace saltpaw
