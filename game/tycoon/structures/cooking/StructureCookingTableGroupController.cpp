/*
 * Puts a row of cooking tables on sale in steps, driven by the group's own unlock and by the
 * unlock event of its tables.
 */
#include "game/tycoon/structures/cooking/StructureCookingTableGroupController.h"

#include <algorithm>

#include "engine/assets/Fields.h"
#include "game/tycoon/money/UnlockTriggerController.h"
#include "game/tycoon/structures/cooking/StructureCookingTableController.h"

namespace saltpaw {
namespace {

void Offer(StructureCookingTableController& table, bool isOnSale) {
    table.Object().SetActive(isOnSale);
    table.Lock();
    if (UnlockTriggerController* pad = table.PayPad()) pad->UpdatePointArrow();
}

}  // namespace

void StructureCookingTableGroupController::Describe(Fields& fields) {
    BaseStructureController::Describe(fields);
    fields("childTables", childTables);
}

void StructureCookingTableGroupController::OnOnceInitialize() {
    EventSystem::OnUnlockCookingTable() += {this, &StructureCookingTableGroupController::OnUnlockCookingTable};
    for (const auto& table : childTables) table->OnceInitialize(*mapController);
}

void StructureCookingTableGroupController::Unlock(bool useEffect) {
    BaseStructureController::Unlock(useEffect);
    if (childTables.empty()) return;

    childTables.front()->Unlock(false);
    // Unlocking the first table sends the event, whose handler below offers every locked table.
    // This loop must come afterwards to narrow that down: of four tables, index 1 stays on sale
    // while 2 and 3 are hidden again.
    for (std::size_t i = 1; i < childTables.size(); ++i) Offer(*childTables[i], i == 1);
}

void StructureCookingTableGroupController::OnUnlockCookingTable(const OnUnlockCookingTableData& eventData) {
    // The event reports any cooking table, so one that is not in this row must change nothing
    // here.
    if (std::ranges::count(childTables, &eventData.CookingTableController,
                           &Ref<StructureCookingTableController>::Get) == 0)
        return;
    for (const auto& table : childTables) {
        if (table->IsLocked()) Offer(*table, true);
    }
}

}  // namespace saltpaw
