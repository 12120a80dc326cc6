#include "engine/scene/ComponentRegistry.h"
#include "game/shell/Game.h"
#include "game/tycoon/cooking/CuisineObject.h"
#include "game/tycoon/cooking/ThoughBubble.h"
#include "game/tycoon/npc/customer/NpcCustomer.h"
#include "game/tycoon/npc/staff/NpcCleaner.h"
#include "game/tycoon/npc/staff/NpcFisher.h"
#include "game/tycoon/npc/staff/NpcServer.h"
#include "game/tycoon/popups/SleepyDisplayUI.h"
#include "game/tycoon/ships/CustomerShip.h"

namespace saltpaw {

void RegisterTycoonComponents(ComponentRegistry& registry) {
    registry.Add<CuisineObject, CustomerShip, NpcCleaner, NpcCustomer, NpcFisher, NpcServer, ThoughBubble>();
    registry.Add<SleepyDisplayUI, SleepyItemBox>();
}

}  // namespace saltpaw
