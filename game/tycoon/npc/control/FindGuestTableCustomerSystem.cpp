#include "game/tycoon/npc/control/FindGuestTableCustomerSystem.h"

#include "game/tycoon/npc/customer/NpcCustomer.h"

namespace saltpaw {

void FindGuestTableCustomerSystem::PutCustomers(NpcCustomer& customer) {
    _completedPickupCustomers.emplace_back(&customer);
}

NpcCustomer* FindGuestTableCustomerSystem::TryPopCustomer() {
    if (_completedPickupCustomers.empty()) return nullptr;
    NpcCustomer* first = _completedPickupCustomers.front();
    _completedPickupCustomers.erase(_completedPickupCustomers.begin());
    return first;
}

void FindGuestTableCustomerSystem::OnLeaveTycoon() {
    for (Lease<NpcCustomer>& customer : _completedPickupCustomers) customer.Restore();
    _completedPickupCustomers.clear();
}

}  // namespace saltpaw
