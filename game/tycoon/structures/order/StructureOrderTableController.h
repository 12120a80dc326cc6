#pragma once

#include "game/tycoon/structures/BaseStructureController.h"
#include "game/tycoon/structures/order/CustomerControlSystem.h"
#include "game/tycoon/structures/order/OrderSystem.h"
#include "game/view/cat/CatAnimationSystem.h"

namespace saltpaw {

class Animator;
class MoneyStackController;

/// Where customers queue and pay. The head of the queue orders a dish that already lies on the pickup table, while the
/// cat stands behind the counter or, once the cashier is hired, at any time.
class StructureOrderTableController final : public BaseStructureController {
public:
    void Describe(Fields& fields) override;

    Vec3 BeaconPosition() const;
    /// Not counting those at sea.
    int CustomerCount() const { return customerSystem.CustomerCount(); }
    /// Counting those at sea.
    bool IsFull() const { return customerSystem.IsFull(); }

    void OnStartDelivery(NpcCustomer& customer) { customerSystem.OnStartDelivery(customer); }
    void OnArrivedCustomerDock(NpcCustomer& customer) { customerSystem.OnArrivedCustomerDock(customer); }
    /// Hires the cashier.
    void OnAddWorker();

private:
    void OnOnceInitialize() override;
    void OnLoadData() override;
    void _OnEnterTycoon() override { customerSystem.OnEnterTycoon(); }
    void _OnLeaveTycoon() override;
    bool IsValidTrigger(Collider2D& other) const override;
    void OnEnterBeaconPlayer(Collider2D&) override { _orderSystem.StartOrdering(); }
    void OnExitBeaconPlayer(Collider2D&) override { _orderSystem.StopOrdering(); }

    void OrderAction();

    Ref<MoneyStackController> moneyStackController;  ///< Optional.
    Ref<SceneObject> catObject;                      ///< The cashier.
    Ref<Animator> catAnimator;
    Structure::Order::CustomerControlSystem customerSystem;

    Structure::Order::OrderSystem _orderSystem;
    CatAnimationSystem _catAnimationSystem;
    bool _isAddedWorker = false;
};

}  // namespace saltpaw
