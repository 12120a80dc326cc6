#pragma once

#include <vector>

#include "game/shell/EventSystem.h"
#include "game/tycoon/structures/BaseStructureController.h"

namespace saltpaw {

/// Cooking tables that are sold one after the other. Buying the group opens the first and puts the second on sale;
/// when any of them unlocks after that, all the rest go on sale. Its row must start locked.
class StructureCookingTableGroupController final : public BaseStructureController {
public:
    void Describe(Fields& fields) override;
    void Unlock(bool useEffect) override;

private:
    void OnOnceInitialize() override;
    void OnUnlockCookingTable(const OnUnlockCookingTableData& eventData);

    std::vector<Ref<StructureCookingTableController>> childTables;  ///< In the order of sale, below this object.
};

}  // namespace saltpaw
