/*
 * Keeps customers coming by sea for as long as the player is in the restaurant. Initialize
 * captures the route and must run before OnEnterTycoon, because the loop ends at once without an
 * order table. Each delivery pairs a pooled customer with a pooled ship, and the ship stays listed
 * until its exit callback or OnLeaveTycoon removes it.
 */
#include "game/tycoon/ships/CustomerShipControlSystem.h"

#include "engine/assets/Fields.h"
#include "game/shell/assets/FactoryManager.h"
#include "game/tycoon/map/TycoonMapController.h"
#include "game/tycoon/npc/customer/NpcCustomer.h"
#include "game/tycoon/structures/order/StructureOrderTableController.h"

namespace saltpaw {

void CustomerShipControlSystem::Describe(Fields& fields) {
    fields("spawnPoint", spawnPoint);
    fields("dockPoint", dockPoint);
    fields("customerArrivePoint", customerArrivePoint);
    fields("exitPoint", exitPoint);
    fields("delayMin", delayMin);
    fields("shipMoveSpeed", shipMoveSpeed);
}

void CustomerShipControlSystem::Initialize(TycoonMapController& tycoonMapController,
                                           StructureOrderTableController* orderTableController) {
    _mapController = tycoonMapController;
    _orderTableController = orderTableController;
    _customerShipData = {
        .OrderTableController = orderTableController,
        .MoveSpeed = shipMoveSpeed,
        .SpawnPoint = spawnPoint->Position(),
        .DockPoint = DockPoint(),
        .CustomerArrivedPoint = GetCustomerArrivePoint(),
        .ExitPoint = exitPoint->Position(),
    };
}

Task<> CustomerShipControlSystem::ControlTask(CancellationToken token) {
    while (_orderTableController) {
        // The wait comes before the test, so that `continue` still gives up the frame; a locked or
        // full table would otherwise spin here forever.
        co_await NextFrame(token);
        if (_orderTableController->IsLocked() || _orderTableController->IsFull()) continue;
        StartDeliveryCustomer();
        // The pause also follows a delivery that failed for want of a customer or ship.
        co_await Delay(delayMin, token);
    }
}

void CustomerShipControlSystem::StartDeliveryCustomer() {
    NpcCustomer* customer = SpawnCustomer();
    if (!customer) return;
    CustomerShip* ship = Pools().CustomerShip.GetDefaultObject();
    // The customer is already out of its pool here, so it must go back when no ship can carry it.
    if (!ship) return customer->Restore();

    ship->OnSpawn(*customer, _customerShipData, {this, &CustomerShipControlSystem::OnCompleteExit});
    _customerShips.emplace_back(ship);
    _orderTableController->OnStartDelivery(*customer);
}

NpcCustomer* CustomerShipControlSystem::SpawnCustomer() {
    NpcCustomer* customer = Pools().Npc.GetNpcCustomer();
    if (!customer) return nullptr;
    customer->GetTransform().SetPosition(spawnPoint->Position());
    customer->Initialize(*_mapController);
    return customer;
}

void CustomerShipControlSystem::OnCompleteExit(CustomerShip& ship) {
    std::erase(_customerShips, &ship);
}

void CustomerShipControlSystem::OnLeaveTycoon() {
    // The loop stops first, so that it cannot add a ship after the list is cleared.
    _tokenSource.Cancel();
    for (const Ref<CustomerShip>& ship : _customerShips) ship->StopTask();
    _customerShips.clear();
}

}  // namespace saltpaw
