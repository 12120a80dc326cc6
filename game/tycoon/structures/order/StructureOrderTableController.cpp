/*
 * Takes orders by running `OrderAction` repeatedly from one shared loop, which either the cat on
 * the beacon or the hired cashier starts. Each pass needs a customer ready at the counter and a
 * dish on offer; it then removes the customer from the queue and puts the payment on the money
 * stack. The queue itself lives in `customerSystem`, and the map supplies the dishes.
 */
#include "game/tycoon/structures/order/StructureOrderTableController.h"

#include "engine/animation/Animator.h"
#include "engine/assets/Fields.h"
#include "framework/services/sound/SoundManager.h"
#include "game/shell/AllString.h"
#include "game/tycoon/map/TycoonMapController.h"
#include "game/tycoon/money/MoneyStackController.h"
#include "game/tycoon/npc/customer/NpcCustomer.h"

namespace saltpaw {

void StructureOrderTableController::Describe(Fields& fields) {
    BaseStructureController::Describe(fields);
    fields("moneyStackController", moneyStackController);
    fields("catObject", catObject);
    fields("catAnimator", catAnimator);
    fields("customerSystem", customerSystem);
}

Vec3 StructureOrderTableController::BeaconPosition() const {
    return (beacon ? beacon->GetTransform() : GetTransform()).Position();
}

void StructureOrderTableController::OnAddWorker() {
    _isAddedWorker = true;
    catObject->SetActive(true);
    _orderSystem.StartOrdering();
}

void StructureOrderTableController::OnOnceInitialize() {
    if (moneyStackController) moneyStackController->Initialize(structureId);
    // The cashier stays hidden until `OnAddWorker`. Unlike the money stack, `catObject` is used
    // without a test, so it has to be set.
    catObject->SetActive(false);
    customerSystem.Initialize(*mapController);
    _orderSystem.Initialize({this, &StructureOrderTableController::OrderAction});
    _catAnimationSystem = CatAnimationSystem(catAnimator);
}

void StructureOrderTableController::OnLoadData() {
    customerSystem.LoadData();
    if (moneyStackController) moneyStackController->LoadData();
}

void StructureOrderTableController::_OnLeaveTycoon() {
    // If the loop still runs after this, the empty queue makes `OrderAction` return before it asks
    // the map for a dish.
    customerSystem.OnLeaveTycoon();
    if (moneyStackController) moneyStackController->Clear();
}

bool StructureOrderTableController::IsValidTrigger(Collider2D& other) const {
    // Turns triggers down once the cashier is hired, because `OnExitBeaconPlayer` stops the same
    // loop that `OnAddWorker` started.
    return !_isAddedWorker && BaseStructureController::IsValidTrigger(other);
}

void StructureOrderTableController::OrderAction() {
    NpcCustomer* customer = nullptr;
    int cuisineId = 0;
    // Both checks come before any change, so a pass without a customer or a dish leaves queue and
    // money alone and the next pass tries again.
    if (!customerSystem.TryPeekCustomer(customer) || !mapController->TryGetCuisine(cuisineId)) return;

    customerSystem.DoOrder(cuisineId);
    // The price is read after `DoOrder`, when the customer has been told which dish it gets.
    if (moneyStackController) moneyStackController->PutMoney(customer->GetPayingPrice());
    _catAnimationSystem.SetBool(CatAnimationParams::IsCook, true);
    SoundManager::Instance()->PlaySFX(AllString::Sfx_Counter, true, false);
}

}  // namespace saltpaw
