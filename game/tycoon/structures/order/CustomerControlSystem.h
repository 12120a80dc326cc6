#pragma once

#include <vector>

#include "framework/core/pool/RecycleObject.h"

namespace saltpaw {
class NpcCustomer;
class TycoonMapController;
}  // namespace saltpaw

namespace saltpaw::Structure::Order {

/// The queue at the order table. A customer holds a place from the moment its ship sets out, and counts in the save
/// from its landing until it orders.
class CustomerControlSystem {
public:
    void Describe(Fields& fields);
    void Initialize(TycoonMapController& map);

    void LoadData();
    void OnEnterTycoon() { AlignCustomer(); }
    /// The saved count stays, so as many are queuing again next time.
    void OnLeaveTycoon();

    int CustomerCount() const { return static_cast<int>(_customers.size()); }
    bool IsFull() const { return _customers.size() + _deliveryingCustomers.size() >= waitPoints.size(); }

    void OnStartDelivery(NpcCustomer& customer);
    void OnArrivedCustomerDock(NpcCustomer& customer);
    /// Gives the head of the queue, once it has reached the counter.
    bool TryPeekCustomer(NpcCustomer*& customer) const;
    /// The head orders that dish and leaves for the pickup table.
    NpcCustomer& DoOrder(int cuisineId);
    /// Sends everybody to their wait points.
    void AlignCustomer();

private:
    void OnReachWaitPoint(NpcCustomer& customer, std::size_t place);
    void FaceAhead(NpcCustomer& customer, std::size_t place) const;

    std::vector<Ref<Transform>> waitPoints;  ///< The first is at the counter.

    Ref<TycoonMapController> _mapController;
    std::vector<Lease<NpcCustomer>> _deliveryingCustomers;
    std::vector<Lease<NpcCustomer>> _customers;  ///< Head first.
    Lease<NpcCustomer> _orderableCustomer;
};

}  // namespace saltpaw::Structure::Order
