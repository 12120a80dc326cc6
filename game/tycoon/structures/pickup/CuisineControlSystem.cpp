/*
 * Tracks dishes in two lists that shrink at different times. `AddCuisine` enters a dish in both,
 * an order removes its recipe id from `_remainingCuisineIds`, and the customer's arrival removes
 * the object from `_allCuisineObjects` and its stack. With two dishes of recipe 7 and one order,
 * one id is left but both objects still lie there. The saved list follows the unpromised ids.
 */
#include "game/tycoon/structures/pickup/CuisineControlSystem.h"

#include <algorithm>

#include "engine/assets/Fields.h"
#include "framework/core/Pimble.h"
#include "framework/services/KesDebug.h"
#include "game/data/DataManager.h"
#include "game/player/CuisineStackController.h"
#include "game/shell/assets/FactoryManager.h"
#include "game/tycoon/cooking/CuisineObject.h"
#include "game/tycoon/npc/customer/NpcCustomer.h"
#include "game/tycoon/structures/SavedPlaces.h"

namespace saltpaw::Structure::Pickup {

void CuisineControlSystem::Describe(Fields& fields) {
    fields("stackControllers", stackControllers);
}

void CuisineControlSystem::Initialize(Transform& pickUpTable) {
    _pickUpTable = pickUpTable;
    for (const auto& stack : stackControllers) stack->Initialize();
}

void CuisineControlSystem::OnLoadData() {
    std::vector<int>& saved = CoreDB().OngoingDB.GetRemainedCuisineIds();
    for (const int recipeId : saved) {
        if (IsMaxAllStacks()) break;
        CuisineObject& dish = *Ref(Pools().CuisineObject.GetDefaultObject());
        dish.UpdateItem(recipeId);
        dish.GetTransform().SetPosition(CuisinePosition());
        // Passing true skips the save, as the id is already in the saved list that this loop is
        // walking.
        AddCuisine(dish, true);
    }
    // Runs after the loop, when the count tells how many dishes found room. From an empty table
    // with ten saved dishes and room for eight, it is 8.
    FitToPlaces(saved, CuisineCount(), "dishes on the pickup table");
}

void CuisineControlSystem::OnLeaveTycoon() {
    for (const auto& stack : stackControllers) stack->Clear();
    _allCuisineObjects.clear();
    _remainingCuisineIds.clear();
}

bool CuisineControlSystem::TryGetCuisine(int& cuisineId) const {
    // The 0 is only a filler for an empty list; callers must go by the returned bool.
    cuisineId = _remainingCuisineIds.empty() ? 0 : Pimble::GetRandomItem(_remainingCuisineIds);
    return !_remainingCuisineIds.empty();
}

bool CuisineControlSystem::IsExistCuisine(int recipeId) const {
    // Searches all the objects, because a promised dish has already left the id list when its
    // customer comes for it.
    return std::ranges::count(_allCuisineObjects, recipeId, &Placed::recipeId) > 0;
}

Vec3 CuisineControlSystem::CuisinePosition() const {
    return (stackControllers.empty() ? *_pickUpTable : stackControllers.front()->GetTransform()).Position();
}

bool CuisineControlSystem::IsMaxAllStacks() const {
    // With no stacks at all `none_of` is true, so the table counts as full and `AddCuisine`
    // returns early.
    return std::ranges::none_of(stackControllers, [](const auto& stack) { return stack->IsStackable(); });
}

CuisineStackController* CuisineControlSystem::GetEmptyStackController() const {
    for (const auto& stack : stackControllers) {
        if (stack->IsStackable()) return stack;
    }
    KesDebug::LogError("이게 호출되면 안됨");
    return nullptr;
}

void CuisineControlSystem::AddCuisine(CuisineObject& dish, bool isLoadData) {
    // A full table leaves both lists and the save as they were. Past this check a stack with room
    // exists, so `stack` is not null.
    if (IsMaxAllStacks()) return;

    CuisineStackController* stack = GetEmptyStackController();
    stack->AddCuisine(dish);
    _allCuisineObjects.push_back({.recipeId = dish.RecipeID(), .dish = &dish, .stack = stack});
    _remainingCuisineIds.push_back(dish.RecipeID());
    if (!isLoadData) CoreDB().OngoingDB.OnAddCuisine(dish.RecipeID());
}

void CuisineControlSystem::OnDepartCustomer(const NpcCustomer& customer) {
    const auto promised = std::ranges::find(_remainingCuisineIds, customer.OrderedRecipeID());
    if (promised == _remainingCuisineIds.end()) return;
    // Erases one entry only, so other dishes of the same recipe stay on offer.
    _remainingCuisineIds.erase(promised);
    CoreDB().OngoingDB.OnRemoveCuisine(customer.OrderedRecipeID());
}

CuisineObject& CuisineControlSystem::OnArrivedCustomer(const NpcCustomer& customer) {
    // The first match is the oldest, as new dishes are appended. The result is used untested, so
    // callers ask `IsExistCuisine` first.
    const auto oldest = std::ranges::find(_allCuisineObjects, customer.OrderedRecipeID(), &Placed::recipeId);
    // Taken before the erase below, which invalidates `oldest`.
    CuisineObject& dish = *oldest->dish;
    oldest->stack->RemoveCuisine(&dish);
    _allCuisineObjects.erase(oldest);
    return dish;
}

}  // namespace saltpaw::Structure::Pickup
