/*
 * Runs a server cat's round as a chain of walks and states. MoveToAddCuisine walks to a cooking
 * table, and the loading state there either picks another table or ends in OnCompleteAddCuisine,
 * which walks to the pickup table. The unloading state ends in OnCompleteRemoveCuisine, which
 * sends the cat home and tells the map.
 */
#include "game/tycoon/npc/staff/NpcServer.h"

#include "engine/assets/Fields.h"
#include "engine/navigation/NavAgent.h"
#include "game/ai/FsmFactory.h"
#include "game/tycoon/map/TycoonMapController.h"
#include "game/tycoon/structures/cooking/StructureCookingTableController.h"
#include "game/tycoon/structures/pickup/StructurePickupTableController.h"
#include "game/view/cat/CatCharacter.h"
#include "game/view/systems/PlayerDetector.h"

namespace saltpaw {

void NpcServer::Describe(Fields& fields) {
    NpcStaff::Describe(fields);
    fields("cuisineStackController", cuisineStackController);
    fields("playerDetector", playerDetector);
}

NpcCat::States NpcServer::GetFsmStates() {
    using enum FsmStateType;
    return FsmFactory::GetFsmStates<NpcCat>(
        {NpcIdle, NpcMove, NpcSleep, NpcAwake, ServerAddCuisine, ServerRemoveCuisine});
}

void NpcServer::InitializeByFactory(RestoreAction restore) {
    NpcStaff::InitializeByFactory(std::move(restore));
    cuisineStackController->Initialize();
    InitializeStaff(*playerDetector, {kSpeedStat, kTrayStat});
}

void NpcServer::WearOutfit(CatCharacter& look) {
    look.WearCostume(false);
}

void NpcServer::OnUpgradeHr() {
    Agent().speed = Stat(kSpeedStat);
    // The cast drops any fraction, so a tray stat of 3.9 still gives a maximum of 3.
    cuisineStackController->UpdateMaxCount(static_cast<int>(Stat(kTrayStat)));
}

void NpcServer::MoveToAddCuisine(StructureCookingTableController& table) {
    // Stored before the walk, because the loading state reads its table from here when it starts.
    _cookingTableController = table;
    MoveTo(table.CuisinePosition(), [](NpcCat& cat) { cat.ChangeState(FsmStateType::ServerAddCuisine); });
}

void NpcServer::OnCompleteAddCuisine() {
    const Ref pickupTable = MapController().GetPickupTable();
    MoveTo(pickupTable->ServerPoint().Position(),
           [](NpcCat& cat) { cat.ChangeState(FsmStateType::ServerRemoveCuisine); });
}

void NpcServer::OnCompleteRemoveCuisine() {
    // The walk home is asked for before the map hears of the end, so it can't replace a walk that
    // follows from that call.
    WalkHome();
    MapController().OnCompleteServe(*this);
}

void NpcServer::OnCompleteAwake() {
    MapController().OnAwakeFromSleep(*this);
}

}  // namespace saltpaw
