/*
 * Leads customers from the order to their dish. `OnDepartCustomer` reserves a point and starts the
 * walk, and on arrival the customer joins `_customers` and is handed to the callback, which may
 * serve it at once. Otherwise it waits until `OnAddCuisine` finds its dish. `OnLeaveCustomer` ends
 * the stay by giving up both the point and the list entry.
 */
#include "game/tycoon/structures/pickup/CustomerControlSystem.h"

#include "engine/app/Random.h"
#include "engine/assets/Fields.h"
#include "framework/core/Pimble.h"
#include "framework/services/KesDebug.h"
#include "game/tycoon/map/TycoonMapController.h"
#include "game/tycoon/npc/customer/NpcCustomer.h"

namespace saltpaw::Structure::Pickup {

void CustomerControlSystem::Describe(Fields& fields) {
    fields("pickupPoints", pickupPoints);
}

void CustomerControlSystem::Initialize(TycoonMapController& map, Handler<NpcCat&> onArrivedCustomer) {
    _mapController = map;
    _onArrivedCustomer = std::move(onArrivedCustomer);
}

void CustomerControlSystem::OnLeaveTycoon() {
    _usingPickupPoints.Clear();
    _customers.clear();
}

void CustomerControlSystem::OnDepartCustomer(NpcCustomer& customer) {
    customer.MoveToPickup(GetDestination(customer), [this](NpcCat& cat) {
        // Must come before the callback: that may call `OnLeaveCustomer`, which erases the
        // customer, and adding it afterwards would leave a served customer in the list.
        _customers.emplace_back(static_cast<NpcCustomer*>(&cat));
        _onArrivedCustomer(cat);
    });
}

Vec3 CustomerControlSystem::GetDestination(NpcCustomer& customer) {
    // `front` and `back` below need at least one point.
    if (pickupPoints.empty()) {
        KesDebug::LogError("pickupPoints 세팅 필요");
        return {};
    }
    for (const Transform* point : pickupPoints) {
        // With three points of which the first and third are held, the second is reserved.
        if (_usingPickupPoints.Contains(point)) continue;
        _usingPickupPoints[point] = &customer;
        return point->Position();
    }
    // Nothing is reserved here, so `RemoveUsingPoint` later finds no entry for this customer.
    return Lerp(pickupPoints.front()->Position(), pickupPoints.back()->Position(), Random::Range(0.0f, 1.0f));
}

Vec3 CustomerControlSystem::GetServePoint() const {
    const Transform* point = Pimble::GetRandomItem(pickupPoints);
    return point ? point->Position() : Vec3{};
}

void CustomerControlSystem::OnAddCuisine(const std::function<bool(int)>& isExistCuisine,
                                         const std::function<void(NpcCustomer&)>& checkCustomersCuisine) {
    for (NpcCustomer* customer : _customers) {
        // Returns after the first match, as the callback may erase from `_customers` and so break
        // the loop's iterators. One new dish thus serves at most one customer.
        if (customer && isExistCuisine(customer->OrderedRecipeID())) return checkCustomersCuisine(*customer);
    }
}

void CustomerControlSystem::OnLeaveCustomer(NpcCustomer& customer, CuisineObject& dish) {
    RemoveUsingPoint(customer);
    std::erase(_customers, &customer);
    customer.OnPickupComplete(dish);
    _mapController->OnPickupComplete(customer);
}

void CustomerControlSystem::RemoveUsingPoint(const NpcCustomer& customer) {
    _usingPickupPoints.RemoveIf([&](const auto& reservation) { return reservation.second.Get() == &customer; });
}

}  // namespace saltpaw::Structure::Pickup
