/*
 * Adds the component types of the restaurant to the registry that the caller passes in. It keeps
 * no state, and hands the same registry on for the popups at the end.
 */
#include "engine/scene/ComponentRegistry.h"
#include "game/shell/Game.h"
#include "game/tycoon/cooking/CuisineObject.h"
#include "game/tycoon/cooking/ThoughBubble.h"
#include "game/tycoon/map/TycoonMapController.h"
#include "game/tycoon/money/MoneyObjectController.h"
#include "game/tycoon/money/MoneyStackController.h"
#include "game/tycoon/money/UnlockTriggerController.h"
#include "game/tycoon/npc/customer/NpcCustomer.h"
#include "game/tycoon/npc/staff/NpcCleaner.h"
#include "game/tycoon/npc/staff/NpcFisher.h"
#include "game/tycoon/npc/staff/NpcServer.h"
#include "game/tycoon/popups/PopupComponents.h"
#include "game/tycoon/ships/CustomerShip.h"
#include "game/tycoon/structures/aquarium/StructureAquariumController.h"
#include "game/tycoon/structures/cooking/StructureCookingTableController.h"
#include "game/tycoon/structures/cooking/StructureCookingTableGroupController.h"
#include "game/tycoon/structures/guest/StructureGuestTableController.h"
#include "game/tycoon/structures/order/StructureOrderTableController.h"
#include "game/tycoon/structures/pads/PopupPads.h"
#include "game/tycoon/structures/pads/StructureHatchManholeController.h"
#include "game/tycoon/structures/pads/StructureMenuController.h"
#include "game/tycoon/structures/pickup/StructurePickupTableController.h"

namespace saltpaw {

void RegisterTycoonComponents(ComponentRegistry& registry) {
    registry.Add<StructureAquariumController>();
    // CookingSystem and BubbleHolder are not listed, because they are plain objects held by other
    // classes and not scene components.
    registry.Add<CuisineObject, CustomerShip, NpcCleaner, NpcCustomer, NpcFisher, NpcServer, ThoughBubble>();
    registry.Add<TycoonMapController, MoneyObjectController, MoneyStackController, UnlockTriggerController>();
    // BaseStructureController, the type by which StructureControlSystem finds these tables, is not
    // listed itself; the concrete types are.
    registry.Add<StructureCookingTableController, StructureCookingTableGroupController, StructureGuestTableController,
                 StructureOrderTableController, StructurePickupTableController>();
    registry.Add<StructureHatchManholeController, StructureHrManagerController, StructureKitchenManagerController,
                 StructureMenuController, StructureUpgradeCharacterTableController>();
    // The popup types are listed in a function of their own, so a new popup belongs there and not
    // in the calls above.
    RegisterPopupComponents(registry);
}

}  // namespace saltpaw
