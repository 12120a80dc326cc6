/*
 * Joins the dishes and the waiting customers, so that it does not matter which comes first. A new
 * dish is checked against those waiting, an arriving customer against the dishes, and both paths
 * end in `CheckCustomersCuisine`, which does the handover. Orders only promise a dish and start
 * the walk.
 */
#include "game/tycoon/structures/pickup/StructurePickupTableController.h"

#include "engine/assets/Fields.h"
#include "framework/data/CommonConfigContainer.h"
#include "game/player/PlayerManager.h"
#include "game/shell/AllString.h"
#include "game/tycoon/cooking/CuisineObject.h"
#include "game/tycoon/npc/customer/NpcCustomer.h"

namespace saltpaw {

void StructurePickupTableController::Describe(Fields& fields) {
    BaseStructureController::Describe(fields);
    fields("serverPoint", serverPoint);
    fields("cuisineControlSystem", cuisineControlSystem);
    fields("customerControlSystem", customerControlSystem);
}

void StructurePickupTableController::OnOnceInitialize() {
    cuisineControlSystem.Initialize(GetTransform());
    customerControlSystem.Initialize(*mapController, {this, &StructurePickupTableController::OnArrivedCustomer});
    // The condition asks for room on the table and for a dish the player can give, since the
    // action dereferences what `PopCuisineObject` returns.
    _addCuisineDelaySystem.Initialize([this] { return IsInputable() && Player().IsPopable(); }, {}, {},
                                      [this] { AddCuisine(*Player().PopCuisineObject()); },
                                      CommonConfigContainer<float>::GetValue(AllString::DelayThrowCuisine));
}

void StructurePickupTableController::_OnLeaveTycoon() {
    cuisineControlSystem.OnLeaveTycoon();
    customerControlSystem.OnLeaveTycoon();
}

void StructurePickupTableController::AddCuisine(CuisineObject& dish) {
    // The dish goes in first, because the check below looks it up among those on the table.
    cuisineControlSystem.AddCuisine(dish, false);
    customerControlSystem.OnAddCuisine([this](int recipeId) { return cuisineControlSystem.IsExistCuisine(recipeId); },
                                       [this](NpcCustomer& customer) { CheckCustomersCuisine(&customer); });
}

void StructurePickupTableController::OnDepartCustomer(NpcCustomer& customer) {
    // From here the promised dish is no longer offered to other orders while its customer is
    // walking.
    cuisineControlSystem.OnDepartCustomer(customer);
    customerControlSystem.OnDepartCustomer(customer);
}

void StructurePickupTableController::OnArrivedCustomer(NpcCat& customer) {
    // The cast gives null for a cat that is not a customer, and the check then returns.
    CheckCustomersCuisine(dynamic_cast<NpcCustomer*>(&customer));
}

void StructurePickupTableController::CheckCustomersCuisine(NpcCustomer* customer) {
    // A customer without a dish stays in the waiting list until `AddCuisine` brings one.
    if (!customer || !cuisineControlSystem.IsExistCuisine(customer->OrderedRecipeID())) return;
    // The argument is evaluated before the call, so the dish is off its stack before the customer
    // takes it.
    customerControlSystem.OnLeaveCustomer(*customer, cuisineControlSystem.OnArrivedCustomer(*customer));
}

}  // namespace saltpaw
