#pragma once

#include "game/tycoon/structures/BaseStructureController.h"
#include "game/tycoon/structures/pickup/CuisineControlSystem.h"
#include "game/tycoon/structures/pickup/CustomerControlSystem.h"
#include "game/view/systems/DelayActionSystem.h"

namespace saltpaw {

/// The pass between kitchen and customers. The cat and the servers put dishes down on it; an order promises one of them
/// to a customer, who then comes for it.
class StructurePickupTableController final : public BaseStructureController {
public:
    void Describe(Fields& fields) override;

    /// Where servers stand to put their dishes down.
    Transform& ServerPoint() const { return *serverPoint; }
    Vec3 CuisinePoint() const { return cuisineControlSystem.CuisinePosition(); }
    Vec3 GetPickupTableServePoint() const { return customerControlSystem.GetServePoint(); }
    /// The dishes that nobody has been promised.
    int CuisineCount() const { return cuisineControlSystem.CuisineCount(); }
    /// The recipe of a random one of those.
    bool TryGetCuisine(int& cuisineId) const { return cuisineControlSystem.TryGetCuisine(cuisineId); }

    bool IsInputable() const { return !cuisineControlSystem.IsMaxAllStacks(); }
    /// Ask `IsInputable` first: a full table does not take the dish.
    void AddCuisine(CuisineObject& dish);

    /// The customer has ordered.
    void OnDepartCustomer(NpcCustomer& customer);
    void OnArrivedCustomer(NpcCat& customer);
    /// Hands the customer its dish, if one is here.
    void CheckCustomersCuisine(NpcCustomer* customer);

private:
    void OnOnceInitialize() override;
    void OnLoadData() override { cuisineControlSystem.OnLoadData(); }
    void _OnLeaveTycoon() override;
    void OnEnterBeaconPlayer(Collider2D&) override { _addCuisineDelaySystem.StartAction(); }
    void OnExitBeaconPlayer(Collider2D&) override { _addCuisineDelaySystem.StopAction(); }

    Ref<Transform> serverPoint;
    Structure::Pickup::CuisineControlSystem cuisineControlSystem;
    Structure::Pickup::CustomerControlSystem customerControlSystem;

    DelayActionSystem _addCuisineDelaySystem;
};

}  // namespace saltpaw
