#pragma once

#include <string>
#include <vector>

#include "framework/data/GetData.h"

namespace saltpaw {

/// What a structure costs, and what buying it reveals.
struct StructureDatatable final : BaseDatatable {
    void Read(const RowReader& cells) override {
        cells("unlockCost", unlockCost);
        cells("isLocked", isLocked);
        cells("chainStructureIds", chainStructureIds);
    }

    std::string ModifyJson(std::string json) const override { return FoldColumns(json, {"chainStructureIds"}); }

    int unlockCost = 0;
    bool isLocked = false;               ///< Whether it starts locked.
    std::vector<int> chainStructureIds;  ///< Shown once this one is unlocked; padded with 0.
};

}  // namespace saltpaw
