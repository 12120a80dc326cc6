#pragma once

#include <functional>
#include <vector>

#include "engine/core/OrderedMap.h"
#include "engine/math/Math.h"
#include "framework/core/pool/RecycleObject.h"

namespace saltpaw {
class CuisineObject;
class NpcCat;
class NpcCustomer;
class TycoonMapController;
}  // namespace saltpaw

namespace saltpaw::Structure::Pickup {

/// The places in front of the pass, and the customers on their way there or waiting there.
class CustomerControlSystem {
public:
    void Describe(Fields& fields);
    void Initialize(TycoonMapController& map, Handler<NpcCat&> onArrivedCustomer);
    void OnLeaveTycoon();

    /// Sends the customer over.
    void OnDepartCustomer(NpcCustomer& customer);
    /// Reserves the first free point; when all are taken, it is somewhere between the first and the last.
    Vec3 GetDestination(NpcCustomer& customer);
    /// A random pickup point.
    Vec3 GetServePoint() const;

    /// Passes on the first waiting customer whose dish is there now.
    void OnAddCuisine(const std::function<bool(int)>& isExistCuisine,
                      const std::function<void(NpcCustomer&)>& checkCustomersCuisine);
    /// The customer takes the dish and looks for a seat.
    void OnLeaveCustomer(NpcCustomer& customer, CuisineObject& dish);
    void RemoveUsingPoint(const NpcCustomer& customer);

private:
    std::vector<Ref<Transform>> pickupPoints;  ///< The best first.

    Ref<TycoonMapController> _mapController;
    Handler<NpcCat&> _onArrivedCustomer;
    OrderedMap<const Transform*, Lease<NpcCustomer>> _usingPickupPoints;
    std::vector<Lease<NpcCustomer>> _customers;  ///< Arrived, and not yet served.
};

}  // namespace saltpaw::Structure::Pickup
