/*
 * Takes customers from the queue to a chair, through the meal and out again. _guests is the record
 * of chairs in use: GetChairAndCuisinePoint adds an entry before the customer walks over, and
 * OnCompleteEating removes it, pays the tip and calls the next customer. Whether a chair is clean
 * is asked through the callbacks in _systemParams.
 */
#include "game/tycoon/structures/guest/CustomerControlSystem.h"

#include <algorithm>

#include "engine/app/Log.h"
#include "engine/core/Names.h"
#include "framework/services/KesDebug.h"
#include "game/tycoon/money/MoneyStackController.h"
#include "game/tycoon/npc/customer/NpcCustomer.h"

namespace saltpaw::Structure::GuestTable {

void CustomerControlSystem::OnUnlock() {
    // The room is counted once, before seating changes UsingChairCount: four seats with one guest
    // give three calls.
    for (auto room = std::ssize(_systemParams.PointData) - UsingChairCount(); room > 0; --room) TryCallCustomer();
}

void CustomerControlSystem::OnLeaveTycoon() {
    for (const Guest& guest : _guests) PayTip(guest);
    // With the list empty, a meal that ends later finds no guest and cannot tip twice.
    _guests.clear();
}

void CustomerControlSystem::TryCallCustomer() {
    if (!_systemParams.IsExitEmptyChair()) return;
    if (NpcCustomer* customer = _systemParams.TryPopCustomer()) OnDepartCustomer(*customer);
}

void CustomerControlSystem::OnDepartCustomer(NpcCustomer& customer) {
    if (!_systemParams.IsExitEmptyChair()) {
        KesDebug::LogError(fmt::format("{0} : 모든 좌석이 만석이면 이 곳으로 오지 못해야 함. npc = {1}",
                                       FullTypeName(typeid(*this)), customer.Name()));
    }
    const Place place = GetChairAndCuisinePoint(customer);
    // Place holds references, so this captures the address of the scene's Transform and not of the
    // local variable, which is gone when the customer arrives.
    customer.MoveToGuestTable(place.chair.Position(), [this, cuisinePoint = &place.cuisinePoint](NpcCat& cat) {
        static_cast<NpcCustomer&>(cat).DoEating(*cuisinePoint, [this](NpcCat& fed) { OnCompleteEating(fed); });
    });
}

CustomerControlSystem::Place CustomerControlSystem::GetChairAndCuisinePoint(NpcCustomer& customer) {
    for (const PointData& seat : _systemParams.PointData) {
        const auto sitsThere = [&](const Guest& guest) { return guest.chair.Get() == seat.chairPoint.Get(); };
        if (std::ranges::any_of(_guests, sitsThere) || !_systemParams.IsUsableChair(*seat.chairPoint)) continue;

        _guests.push_back({.customer = &customer, .chair = seat.chairPoint, .tip = customer.GetTipValue()});
        return {.found = true, .chair = *seat.chairPoint, .cuisinePoint = *seat.cuisinePoint};
    }
    KesDebug::LogError("PointData 부족");
    // No guest is recorded on this path, so the end of this meal brings no tip and no dirty chair.
    return {.found = false, .chair = *_systemParams.GuestTable, .cuisinePoint = *_systemParams.GuestTable};
}

void CustomerControlSystem::OnCompleteEating(NpcCat& customer) {
    const auto seated =
        std::ranges::find_if(_guests, [&](const Guest& guest) { return guest.customer.Get() == &customer; });
    if (seated != _guests.end()) {
        // The copy is needed because erase destroys the entry. The guest must go before the
        // callback marks the chair dirty, or one chair would count as both used and dirty, and a
        // table of two would look full.
        const Guest guest = *seated;
        _guests.erase(seated);
        PayTip(guest);
        _systemParams.OnCompleteEating(*guest.chair);
    }
    TryCallCustomer();
}

void CustomerControlSystem::PayTip(const Guest& guest) const {
    if (_systemParams.MoneyStackController) _systemParams.MoneyStackController->PutMoney(guest.tip);
}

}  // namespace saltpaw::Structure::GuestTable
