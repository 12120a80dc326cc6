/*
 * Puts the tray's dishes on the pickup table one by one, with a delay after each.
 */
#include "game/tycoon/npc/states/FsmRemoveCuisine.h"

#include "framework/data/CommonConfigContainer.h"
#include "game/shell/AllString.h"
#include "game/tycoon/map/TycoonMapController.h"
#include "game/tycoon/structures/pickup/StructurePickupTableController.h"

namespace saltpaw {

Task<> FsmRemoveCuisine::_OnExecute(CancellationToken token) {
    const float delay = CommonConfigContainer<float>::GetValue(AllString::DelayThrowCuisine);
    const Ref table = ownerNpc->MapController().GetPickupTable();
    while (true) {
        co_await NextFrame(token);
        // Tested before the table, so an empty tray ends the job even at a locked one.
        if (!ownerNpc->IsCuisinePopable()) co_return ownerNpc->OnCompleteRemoveCuisine();
        // Tries again next frame, with the dish still on the tray.
        if (!table || table->IsLocked() || !table->IsInputable()) continue;
        table->AddCuisine(*ownerNpc->PopCuisineObject());
        co_await Delay(delay, token);
    }
}

}  // namespace saltpaw
