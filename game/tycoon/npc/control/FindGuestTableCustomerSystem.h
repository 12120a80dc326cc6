#pragma once

#include <vector>

#include "framework/core/pool/RecycleObject.h"

namespace saltpaw {

class NpcCustomer;

/// The customers who hold their dish and wait for a chair. First come, first seated.
class FindGuestTableCustomerSystem {
public:
    void Initialize() {}

    int Count() const { return static_cast<int>(_completedPickupCustomers.size()); }
    void PutCustomers(NpcCustomer& customer);
    /// Null when nobody waits.
    NpcCustomer* TryPopCustomer();
    /// They all go back to their pool.
    void OnLeaveTycoon();

private:
    std::vector<Lease<NpcCustomer>> _completedPickupCustomers;
};

}  // namespace saltpaw
