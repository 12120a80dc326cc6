#pragma once

#include <vector>

#include "game/tycoon/ships/CustomerShip.h"

namespace saltpaw {

class TycoonMapController;

/// Sends a ship with a new customer whenever the order table is open and its queue has room.
class CustomerShipControlSystem {
public:
    void Describe(Fields& fields);

    /// Fixes the route: moving its points later does not reach the ships. A map without an order table gets no ship.
    void Initialize(TycoonMapController& tycoonMapController, StructureOrderTableController* orderTableController);
    void OnEnterTycoon() { ControlTask(_tokenSource.Restart()).Forget(); }
    void OnLeaveTycoon();

    Vec3 DockPoint() const { return dockPoint->Position(); }
    Vec3 GetCustomerArrivePoint() const { return customerArrivePoint->Position(); }

private:
    Task<> ControlTask(CancellationToken token);
    void StartDeliveryCustomer();
    NpcCustomer* SpawnCustomer();
    void OnCompleteExit(CustomerShip& ship);

    Ref<Transform> spawnPoint;
    Ref<Transform> dockPoint;
    Ref<Transform> customerArrivePoint;
    Ref<Transform> exitPoint;
    float delayMin = 3;  ///< The least seconds between two ships.
    float shipMoveSpeed = 3;

    Ref<TycoonMapController> _mapController;
    Ref<StructureOrderTableController> _orderTableController;
    CustomerShipData _customerShipData;
    CancellationSource _tokenSource;
    std::vector<Ref<CustomerShip>> _customerShips;  ///< Those at sea.
};

}  // namespace saltpaw
