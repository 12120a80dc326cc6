#pragma once

#include <string>
#include <vector>

#include "framework/data/GetData.h"
#include "game/data/StatusType.h"

namespace saltpaw {

/// One base stat. Rows are grouped by id: 100 is the player's cat, and a creature's group is its own id.
struct StatusDatatable final : BaseDatatable {
    void Read(const RowReader& cells) override {
        cells("statusType", statusType);
        cells("statusValue", statusValue);
    }

    StatusType statusType = StatusType::None;
    float statusValue = 0;
};

}  // namespace saltpaw
