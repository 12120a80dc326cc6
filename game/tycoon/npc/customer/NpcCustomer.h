#pragma once

#include "game/shell/EventSystem.h"
#include "game/tycoon/npc/NpcCat.h"
#include "game/tycoon/npc/customer/OrderSystem.h"

namespace saltpaw {

/// A guest. The structures lead it along its road, whose steps are listed here in their order: it queues, orders, picks
/// its dish up, eats, and walks back to the pier, where it returns to its pool.
class NpcCustomer final : public NpcCat {
public:
    void Initialize(TycoonMapController& map);
    void Restore() override;

    int OrderedRecipeID() const { return _orderSystem.OrderRecipeID(); }

    void OnStartWaitingOrder() { _orderSystem.OnStartWaitingOrder(); }
    void DoOrder(int orderCuisineId) { _orderSystem.DoOrder(orderCuisineId); }
    int GetPayingPrice() const;
    void MoveToPickup(Vec3 destination, OnComplete onArrivedCustomer);
    void OnPickupComplete(CuisineObject& cuisine) { _orderSystem.OnPickupComplete(cuisine); }
    void OnWaitingGuestTableEmpty(Vec3 targetPosition);
    void MoveToGuestTable(Vec3 chairPointPosition, OnComplete onComplete);
    /// `onComplete` runs when the plate is empty, just before the customer sets off home.
    void DoEating(Transform& cuisinePoint, OnComplete onComplete);
    int GetTipValue() const;
    void DoReturn();

    void OnLeaveTycoon() { Restore(); }

private:
    States GetFsmStates() override;
    void OnLeavePhase(const EmptyData&) { Restore(); }
    void FinishMeal();

    Npc::Order::OrderSystem _orderSystem;
    OnComplete _onEaten;
};

}  // namespace saltpaw
