/*
 * Keeps a pile of dishes in a vector whose order is the order on screen, index 0 at the bottom.
 * Adding and removing a dish end in the same two steps: `SortCuisineObjects` sends each dish to
 * the height of its index, then `UpdateMaxText` places or hides the marker. `orderPoint` must be
 * set before the first dish arrives.
 */
#include "game/player/CuisineStackController.h"

#include <algorithm>

#include "engine/assets/Fields.h"
#include "framework/data/GetData.h"
#include "game/data/tables/RecipeDatatable.h"
#include "game/shell/assets/FactoryManager.h"
#include "game/tycoon/cooking/CuisineObject.h"

namespace saltpaw {

void CuisineStackController::Describe(Fields& fields) {
    fields("flyStartPoint", flyStartPoint);
    fields("orderPoint", orderPoint);
    fields("maxText", maxText);
    fields("gap", gap);
    fields("maxCount", maxCount);
    fields("useInfinityStack", useInfinityStack);
}

void CuisineStackController::Initialize() {
    if (maxText) maxText->Object().SetActive(false);
}

void CuisineStackController::UpdateMaxCount(int count) {
    maxCount = count;
    UpdateMaxText();
}

void CuisineStackController::AddCuisine(CuisineObject& cuisineObject) {
    AddCuisine(cuisineObject.RecipeID(), cuisineObject.GetTransform().Position(), &cuisineObject);
}

void CuisineStackController::AddCuisine(int recipeId) {
    AddCuisine(recipeId, flyStartPoint->Position());
}

void CuisineStackController::AddCuisine(int recipeId, Vec3 flyStartPosition, CuisineObject* cuisineObject) {
    // The lookup returns a row rather than a yes or no, so a row with another `ID` marks an
    // unknown recipe.
    if (GetData<RecipeDatatable>::Find(recipeId).ID != recipeId) return;
    if (!cuisineObject) cuisineObject = Pools().CuisineObject.GetDefaultObject();
    if (!cuisineObject) return;

    cuisineObject->UpdateItem(recipeId);
    cuisineObject->GetTransform().SetParent(orderPoint);
    cuisineObject->GetTransform().SetPosition(flyStartPosition);

    auto& dishes = _allCuisineObjects;
    // The new dish goes right above the topmost one of its recipe: in 7, 7, 9 a new 7 finds its
    // match at index 1, and `base()` points one past it, giving 7, 7, 7, 9. Without a match
    // `base()` would be the bottom, hence the `end()` case.
    const auto lastOfKind = std::find_if(dishes.rbegin(), dishes.rend(),
                                         [&](const CuisineObject* dish) { return dish->RecipeID() == recipeId; });
    dishes.insert(lastOfKind == dishes.rend() ? dishes.end() : lastOfKind.base(), cuisineObject);
    SortCuisineObjects();
    UpdateMaxText();
}

CuisineObject* CuisineStackController::PopCuisine() {
    return IsPopable() ? RemoveCuisine(_allCuisineObjects.front()) : nullptr;
}

CuisineObject* CuisineStackController::RemoveCuisine(CuisineObject* cuisine) {
    // `cuisine` is a copy of the pointer, so it outlives the erased entry. The dish is not given
    // back to its pool here.
    if (!std::erase(_allCuisineObjects, cuisine)) return nullptr;
    SortCuisineObjects();
    UpdateMaxText();
    return cuisine;
}

void CuisineStackController::Clear() {
    for (CuisineObject* dish : _allCuisineObjects) {
        if (dish) dish->Restore();
    }
    _allCuisineObjects.clear();
    Initialize();
}

void CuisineStackController::SortCuisineObjects() {
    int index = 0;
    for (const Ref<CuisineObject>& dish : _allCuisineObjects) {
        dish->MoveTo(index, *orderPoint, GetOffset(index));
        ++index;
    }
}

void CuisineStackController::UpdateMaxText() {
    if (!maxText) return;
    maxText->Object().SetActive(!IsStackable());
    // The place of the next dish: with 4 dishes and a gap of 0.5, that is 2 units above the base.
    if (!IsStackable()) maxText->SetPosition(OrderPoint() + GetOffset(CuisineCount()));
}

}  // namespace saltpaw
