/*
 * Moves dishes from the target table to the server's tray until the tray is full or the table is
 * empty, then picks the next walk.
 */
#include "game/tycoon/npc/states/FsmAddCuisine.h"

#include "framework/data/CommonConfigContainer.h"
#include "game/shell/AllString.h"
#include "game/tycoon/map/TycoonMapController.h"
#include "game/tycoon/structures/cooking/StructureCookingTableController.h"

namespace saltpaw {

Task<> FsmAddCuisine::_OnExecute(CancellationToken token) {
    const float addDelay = CommonConfigContainer<float>::GetValue(AllString::DelayThrowCuisine);
    const Ref table = ownerNpc->GetTargetCookingTable();
    while (true) {
        co_await NextFrame(token);
        // Comes before the look at the table, so a full tray leaves even while dishes remain.
        if (!ownerNpc->IsCuisineStackable()) co_return ownerNpc->OnCompleteAddCuisine();
        // Asked again after each delay, because the table's dishes can change in the meantime.
        if (!table || !table->IsCuisineExist()) co_return MoveOn();
        ownerNpc->AddCuisine(*table->PopCuisine());
        co_await Delay(addDelay, token);
    }
}

void FsmAddCuisine::MoveOn() {
    if (StructureCookingTableController* next = ownerNpc->MapController().GetCookingTableExistCuisine()) {
        ownerNpc->MoveToAddCuisine(*next);
    } else if (ownerNpc->IsCuisinePopable()) {
        ownerNpc->OnCompleteAddCuisine();
    } else {
        ownerNpc->OnCompleteRemoveCuisine();
    }
}

}  // namespace saltpaw
