/*
 * Moves a guest through its visit and lets the order system show each stage. Walks and the meal
 * report back through callbacks, and the end of the meal leads by itself into the walk back.
 * Arrival there, leaving the restaurant and the end of the phase all finish in `Restore`.
 */
#include "game/tycoon/npc/customer/NpcCustomer.h"

#include "framework/core/Pimble.h"
#include "game/ai/FsmFactory.h"
#include "game/data/tables/RecipeDatatable.h"
#include "game/tycoon/map/TycoonMapController.h"
#include "game/view/cat/CatCharacter.h"

namespace saltpaw {

NpcCat::States NpcCustomer::GetFsmStates() {
    using enum FsmStateType;
    return FsmFactory::GetFsmStates<NpcCat>({NpcIdle, NpcMove, NpcSleep, CustomerEating});
}

void NpcCustomer::Initialize(TycoonMapController& map) {
    Enter(map);
    // A customer without a character has no face to pass on, and the order system accepts null.
    _orderSystem.Initialize(GetTransform(), Model(), character ? character->catFacialExpression.Get() : nullptr);
    EventSystem::OnLeavePhase() += {this, &NpcCustomer::OnLeavePhase};
}

void NpcCustomer::Restore() {
    // Undoes the subscription made in `Initialize`; otherwise a pooled customer would still answer
    // the event, and its next use would subscribe it twice.
    EventSystem::OnLeavePhase() -= {this, &NpcCustomer::OnLeavePhase};
    _orderSystem.OnLeaveTycoon();
    NpcCat::Restore();
}

int NpcCustomer::GetPayingPrice() const {
    // Goes by the latest order, so it is meaningful only after `DoOrder`.
    return GetData<RecipeDatatable>::Find(OrderedRecipeID()).price;
}

int NpcCustomer::GetTipValue() const {
    return GetData<RecipeDatatable>::Find(OrderedRecipeID()).tipValue;
}

void NpcCustomer::MoveToPickup(Vec3 destination, OnComplete onArrivedCustomer) {
    MoveTo(destination, std::move(onArrivedCustomer));
}

void NpcCustomer::OnWaitingGuestTableEmpty(Vec3 targetPosition) {
    MoveTo(targetPosition);
    _orderSystem.OnWaitingGuestTableEmpty();
}

void NpcCustomer::MoveToGuestTable(Vec3 chairPointPosition, OnComplete onComplete) {
    MoveTo(chairPointPosition, std::move(onComplete));
    _orderSystem.OnMoveToGuestTable();
}

void NpcCustomer::DoEating(Transform& cuisinePoint, OnComplete onComplete) {
    animationSystem.SetBool(CatAnimationParams::IsSitIdle, true);
    UpdateSpriteDirection(Pimble::GetDirection(GetTransform().Position(), cuisinePoint.Position()));
    _orderSystem.OnEating(cuisinePoint);
    // Stored before the state changes, so that it is in place whenever `FinishMeal` runs.
    _onEaten = std::move(onComplete);
    fsmControlSystem.ChangeState(FsmStateType::CustomerEating, false, [this](NpcCat&) { FinishMeal(); });
}

void NpcCustomer::FinishMeal() {
    animationSystem.SetBool(CatAnimationParams::IsSitIdle, false);
    _orderSystem.OnEatingComplete();
    // Emptied before it is called, so it runs once per meal and may safely be set anew from
    // inside. An empty callback is skipped.
    if (const OnComplete onEaten = std::exchange(_onEaten, {})) onEaten(*this);
    DoReturn();
}

void NpcCustomer::DoReturn() {
    // Forced, like every MoveTo: the meal's callback asks for it after every change that waits, and a walk among those
    // must not make it a repeat that is dropped, or the customer would never leave.
    MoveTo(MapController().GetCustomerArrivePoint(), [](NpcCat& cat) { cat.Restore(); });
}

}  // namespace saltpaw
