/*
 * Keeps the queue for chairs, in which a customer's turn and its waiting spot are separate things.
 * The list order decides who is seated next, while the spot number only decides where the customer
 * stands, so freed spots are reused without moving anybody.
 */
#include "game/tycoon/npc/control/FindGuestTableCustomerSystem.h"

#include <algorithm>

#include "engine/scene/Transform.h"
#include "game/tycoon/npc/customer/NpcCustomer.h"

namespace saltpaw {
namespace {

/// Those who find every spot taken stand a little in front of the others, to their right.
constexpr Vec3 kSecondRow{0.55f, -0.3f, 0};

}  // namespace

Vec3 FindGuestTableCustomerSystem::PutCustomers(NpcCustomer& customer, Vec3 otherwise) {
    const int spots = static_cast<int>(_waitPoints.size());
    // Takes the lowest free number: with 0, 1 and 3 taken, the newcomer gets 2.
    int spot = 0;
    while (std::ranges::any_of(_waiting, [&](const Waiting& one) { return one.spot == spot; })) ++spot;
    _waiting.push_back({.customer = Lease<NpcCustomer>(&customer), .spot = spot});
    // Must come before the division below. The customer is already queued by now, so it is still
    // seated in turn.
    if (spots == 0) return otherwise;
    // With 4 points, spot 5 gives row 1 and point 1, shifted once by `kSecondRow`; spot 9 gives
    // the same point, shifted twice.
    const int row = spot / spots;
    const Vec3 point = _waitPoints[static_cast<std::size_t>(spot % spots)]->Position();
    return point + kSecondRow * static_cast<float>(row);
}

NpcCustomer* FindGuestTableCustomerSystem::TryPopCustomer() {
    if (_waiting.empty()) return nullptr;
    NpcCustomer* first = _waiting.front().customer;
    // Frees the spot for the next newcomer; the others keep theirs.
    _waiting.erase(_waiting.begin());
    return first;
}

void FindGuestTableCustomerSystem::OnLeaveTycoon() {
    for (Waiting& one : _waiting) one.customer.Restore();
    _waiting.clear();
}

}  // namespace saltpaw
