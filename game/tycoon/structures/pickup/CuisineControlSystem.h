#pragma once

#include <vector>

#include "engine/math/Math.h"
#include "framework/core/pool/RecycleObject.h"

namespace saltpaw {
class CuisineObject;
class CuisineStackController;
class NpcCustomer;
}  // namespace saltpaw

namespace saltpaw::Structure::Pickup {

/// The dishes on the pass. A dish is first unpromised: counted, offered and saved. An order promises one of its recipe,
/// which then only lies there until it is fetched. Which of two equal dishes that is does not matter.
class CuisineControlSystem {
public:
    void Describe(Fields& fields);
    void Initialize(Transform& pickUpTable);

    void OnLoadData();
    /// The saved list stays.
    void OnLeaveTycoon();

    /// The unpromised ones.
    int CuisineCount() const { return static_cast<int>(_remainingCuisineIds.size()); }
    bool TryGetCuisine(int& cuisineId) const;
    /// Promised or not.
    bool IsExistCuisine(int recipeId) const;
    Vec3 CuisinePosition() const;
    bool IsMaxAllStacks() const;
    /// The first stack with room. Ask only while there is one.
    CuisineStackController* GetEmptyStackController() const;

    void AddCuisine(CuisineObject& dish, bool isLoadData);
    /// Promises a dish of the customer's order.
    void OnDepartCustomer(const NpcCustomer& customer);
    /// Takes the oldest dish of the customer's order off the pass. There must be one.
    CuisineObject& OnArrivedCustomer(const NpcCustomer& customer);

private:
    struct Placed {
        int recipeId;
        Lease<CuisineObject> dish;
        Ref<CuisineStackController> stack;
    };

    std::vector<Ref<CuisineStackController>> stackControllers;  ///< In the order they are filled.

    Ref<Transform> _pickUpTable;
    std::vector<Placed> _allCuisineObjects;  ///< In the order they were put down.
    std::vector<int> _remainingCuisineIds;   ///< One recipe id for each unpromised dish.
};

}  // namespace saltpaw::Structure::Pickup
