#pragma once

#include <string>
#include <vector>

#include "framework/data/GetData.h"

namespace saltpaw {

/// What a creature or a gathered thing drops, under its id.
struct ItemDropDatatable final : BaseDatatable {
    void Read(const RowReader& cells) override {
        cells("groupIds", groupIds);
        cells("groupCounts", groupCounts);
    }

    std::string ModifyJson(std::string json) const override { return FoldColumns(json, {"groupIds", "groupCounts"}); }

    std::vector<int> groupIds;     ///< Drop groups; 0 is skipped.
    std::vector<int> groupCounts;  ///< How many picks each group gets.
};

/// One weighted pick among items.
struct ItemDropGroupDatatable final : BaseDatatable {
    void Read(const RowReader& cells) override {
        cells("itemIds", itemIds);
        cells("itemCounts", itemCounts);
        cells("itemProbs", itemProbs);
    }

    std::string ModifyJson(std::string json) const override {
        return FoldColumns(json, {"itemIds", "itemCounts", "itemProbs"});
    }

    std::vector<int> itemIds;
    std::vector<int> itemCounts;
    std::vector<int> itemProbs;
};

}  // namespace saltpaw
