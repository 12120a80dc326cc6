#pragma once

#include <functional>
#include <span>
#include <vector>

#include "framework/core/pool/RecycleObject.h"
#include "game/tycoon/structures/guest/PointData.h"

namespace saltpaw {
class MoneyStackController;
class NpcCat;
class NpcCustomer;
}  // namespace saltpaw

namespace saltpaw::Structure::GuestTable {

struct CustomerControlSystemParams {
    Ref<Transform> GuestTable;
    std::function<bool()> IsExitEmptyChair;
    std::function<NpcCustomer*()> TryPopCustomer;  ///< Whoever has waited longest for a seat, or null.
    Ref<saltpaw::MoneyStackController> MoneyStackController;
    std::span<const saltpaw::PointData> PointData;
    Handler<Transform&> OnCompleteEating;
    std::function<bool(const Transform&)> IsUsableChair;
};

/// Seats customers at one table. A chair is in use from the moment it is given away until the meal is over.
class CustomerControlSystem {
public:
    struct Place {
        bool found;  ///< If not, both points are the table itself.
        Transform& chair;
        Transform& cuisinePoint;
    };

    void Initialize(CustomerControlSystemParams systemParams) { _systemParams = std::move(systemParams); }
    /// Fills the new seats with waiting customers.
    void OnUnlock();
    /// Everybody who has a chair tips now, finished or not.
    void OnLeaveTycoon();

    int UsingChairCount() const { return static_cast<int>(_guests.size()); }
    void OnDepartCustomer(NpcCustomer& customer);
    /// Seats one waiting customer, if there is room.
    void TryCallCustomer();
    /// Gives the customer the first seat that is free and clean.
    Place GetChairAndCuisinePoint(NpcCustomer& customer);

private:
    struct Guest {
        Lease<NpcCustomer> customer;
        Ref<Transform> chair;
        int tip;
    };

    void OnCompleteEating(NpcCat& customer);
    void PayTip(const Guest& guest) const;

    CustomerControlSystemParams _systemParams;
    std::vector<Guest> _guests;
};

}  // namespace saltpaw::Structure::GuestTable
