/*
 * Keeps the order queue as two lists, customers still at sea and customers landed, and moves each
 * customer from the first to the second when it docks. The order in `_customers` decides which
 * wait point each one gets, and every arrival or order ends in `AlignCustomer`, which sends them
 * to their points again. Reaching the first point makes the head orderable, which
 * `TryPeekCustomer` reports and `DoOrder` uses up.
 */
#include "game/tycoon/structures/order/CustomerControlSystem.h"

#include "engine/assets/Fields.h"
#include "game/data/DataManager.h"
#include "game/shell/assets/FactoryManager.h"
#include "game/tycoon/map/TycoonMapController.h"
#include "game/tycoon/npc/customer/NpcCustomer.h"
#include "game/tycoon/structures/SavedPlaces.h"

namespace saltpaw::Structure::Order {

void CustomerControlSystem::Describe(Fields& fields) {
    fields("waitPoints", waitPoints);
}

void CustomerControlSystem::Initialize(TycoonMapController& map) {
    _mapController = map;
}

void CustomerControlSystem::LoadData() {
    int& saved = CoreDB().OngoingDB.Data().waitingCustomerCount;
    const int count = FitToPlaces(saved, static_cast<int>(waitPoints.size()), "waiting customers");
    // These customers do not go through `OnAddCustomer`, because the saved count already includes
    // them. `count` must not exceed the number of wait points, since `place` indexes them.
    while (CustomerCount() < count) {
        const std::size_t place = _customers.size();
        NpcCustomer& customer = *Ref(Pools().Npc.GetNpcCustomer());
        customer.Initialize(*_mapController);
        customer.GetTransform().SetPosition(waitPoints[place]->Position());
        if (place > 0) FaceAhead(customer, place);
        _customers.emplace_back(&customer);
    }
    AlignCustomer();
}

void CustomerControlSystem::OnLeaveTycoon() {
    for (auto* group : {&_customers, &_deliveryingCustomers}) {
        for (NpcCustomer* customer : *group) {
            if (customer) customer->OnLeaveTycoon();
        }
        group->clear();
    }
}

void CustomerControlSystem::OnStartDelivery(NpcCustomer& customer) {
    _deliveryingCustomers.emplace_back(&customer);
}

void CustomerControlSystem::OnArrivedCustomerDock(NpcCustomer& customer) {
    // Moving between the lists keeps their sum the same, so landing does not change what `IsFull`
    // answers.
    std::erase(_deliveryingCustomers, &customer);
    _customers.emplace_back(&customer);
    CoreDB().OngoingDB.OnAddCustomer();
    AlignCustomer();
}

bool CustomerControlSystem::TryPeekCustomer(NpcCustomer*& customer) const {
    // After an order the next customer becomes the front at once, but the answer stays false until
    // it has walked to the counter.
    const bool isHeadReady = !_customers.empty() && _customers.front().Get() == _orderableCustomer.Get();
    customer = isHeadReady ? _orderableCustomer.Get() : nullptr;
    return customer != nullptr;
}

NpcCustomer& CustomerControlSystem::DoOrder(int cuisineId) {
    _orderableCustomer = nullptr;
    // Needs a queue that is not empty. The reference is taken before the erase, after which index
    // 0 is the next customer.
    NpcCustomer& customer = *_customers.at(0);
    _customers.erase(_customers.begin());
    CoreDB().OngoingDB.OnRemoveCustomer();

    customer.DoOrder(cuisineId);
    _mapController->OnOrderComplete(customer);
    AlignCustomer();
    return customer;
}

void CustomerControlSystem::AlignCustomer() {
    for (std::size_t place = 0; place < std::min(_customers.size(), waitPoints.size()); ++place) {
        // The callback keeps the place given at this call. With more customers than points, those
        // at the back get no target.
        _customers[place]->MoveTo(waitPoints[place]->Position(), [this, place](NpcCat& cat) {
            OnReachWaitPoint(static_cast<NpcCustomer&>(cat), place);
        });
    }
}

void CustomerControlSystem::OnReachWaitPoint(NpcCustomer& customer, std::size_t place) {
    // Place 0 has nobody ahead, and `FaceAhead` would index one before the first point.
    if (place > 0) return FaceAhead(customer, place);
    // A walk may end after the queue has changed, so only the present head can become orderable.
    if (_customers.empty() || _customers.front().Get() != &customer) return;
    _orderableCustomer = &customer;
    customer.OnStartWaitingOrder();
}

void CustomerControlSystem::FaceAhead(NpcCustomer& customer, std::size_t place) const {
    customer.UpdateSpriteDirection(waitPoints[place - 1]->Position2D() - waitPoints[place]->Position2D());
}

}  // namespace saltpaw::Structure::Order
