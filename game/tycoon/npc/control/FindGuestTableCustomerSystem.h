#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Math.h"
#include "framework/core/pool/RecycleObject.h"

namespace saltpaw {

class NpcCustomer;
class Transform;

/// The customers who hold their dish and wait for a chair. First come, first seated. Each waits on a spot of its own,
/// out of the way of the pass.
class FindGuestTableCustomerSystem {
public:
    /// With no spots, a customer waits where `PutCustomers` is told to.
    void Initialize(std::vector<Ref<Transform>> waitPoints) { _waitPoints = std::move(waitPoints); }

    int Count() const { return static_cast<int>(_waiting.size()); }
    /// Where the customer is to wait.
    Vec3 PutCustomers(NpcCustomer& customer, Vec3 otherwise);
    /// Null when nobody waits.
    NpcCustomer* TryPopCustomer();
    /// They all go back to their pool.
    void OnLeaveTycoon();

private:
    struct Waiting {
        Lease<NpcCustomer> customer;
        int spot = -1;
    };

    std::vector<Ref<Transform>> _waitPoints;
    std::vector<Waiting> _waiting;
};

}  // namespace saltpaw
