#pragma once

#include "engine/tasks/Task.h"
#include "engine/tween/Tween.h"
#include "framework/core/pool/RecycleObject.h"

namespace saltpaw {

class FXController;
class NpcCustomer;
class StructureOrderTableController;

/// One trip, in world positions.
struct CustomerShipData {
    Ref<StructureOrderTableController> OrderTableController;  ///< Whose queue the customer joins.
    float MoveSpeed = 0;
    Vec3 SpawnPoint;
    Vec3 DockPoint;
    Vec3 CustomerArrivedPoint;
    Vec3 ExitPoint;
};

/// Brings one customer to the dock, waits while it hops ashore, and sails on to the exit and back into its pool.
class CustomerShip final : public RecycleObject {
public:
    void Describe(Fields& fields) override;

    /// Sets sail. `onCompleteExit` runs at the exit, just before it goes back.
    void OnSpawn(NpcCustomer& customer, const CustomerShipData& shipData, Handler<CustomerShip&> onCompleteExit);
    /// Ends the trip where it is: the ship, its waves and its customer go back to their pools.
    void StopTask();

private:
    Task<> ShipTask(CancellationToken token);
    void Board(NpcCustomer& customer);
    /// Gives the seconds that the leg takes.
    float Sail(Vec3 from, Vec3 to);
    void HopAshore(NpcCustomer& customer);

    float jumpHeight = 2;
    Curve jumpEase;        ///< Must come back to 0.
    Ref<Transform> point;  ///< The customer's seat.
    Ref<Transform> model;
    float sfxMeowDistance = 5;

    Lease<NpcCustomer> _customer;
    CustomerShipData _shipData;
    Handler<CustomerShip&> _onCompleteExit;
    CancellationSource _tokenSource;
    Tween _tweenHandle;
    Lease<FXController> _fxWaveStop;
    Lease<FXController> _fxWaveMove;
};

}  // namespace saltpaw
