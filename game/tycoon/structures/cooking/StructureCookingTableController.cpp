/*
 * Joins the cooking loop to the stack of finished dishes and keeps the saved record in step with
 * it. A finished dish comes in through OnCookingComplete, which records it in OngoingDB and then
 * stacks it; it goes out through PopCuisine, which takes it off both. OnOnceInitialize has to run
 * first, since it gives the cooking and throwing systems the callbacks they work through.
 */
#include "game/tycoon/structures/cooking/StructureCookingTableController.h"

#include "engine/animation/Animator.h"
#include "engine/assets/Fields.h"
#include "game/data/DataManager.h"
#include "game/player/CuisineStackController.h"
#include "game/tycoon/cooking/CuisineObject.h"
#include "game/tycoon/map/TycoonMapController.h"
#include "game/tycoon/structures/SavedPlaces.h"

namespace saltpaw {

void StructureCookingTableController::Describe(Fields& fields) {
    BaseStructureController::Describe(fields);
    fields("npcAnimator", npcAnimator);
    fields("cuisineStackController", cuisineStackController);
    fields("cookingSystem", cookingSystem);
}

void StructureCookingTableController::OnOnceInitialize() {
    cuisineStackController->Initialize();
    _throwCuisineSystem.Initialize([this] { return IsCuisineExist(); }, [this] { return PopCuisine(); });
    _animatorSystem = CatAnimationSystem(npcAnimator);
    cookingSystem.Initialize(
        GetTransform(), [this] { return cuisineStackController->IsStackable(); },
        {this, &StructureCookingTableController::OnCookingComplete},
        [this] { _animatorSystem.PlayAnimation(CatAnimationParams::Idle); },
        [this](bool isCooking) { _animatorSystem.SetBool(CatAnimationParams::IsCook, isCooking); });
}

void StructureCookingTableController::Unlock(bool useEffect) {
    BaseStructureController::Unlock(useEffect);
    // The group's handler asks its tables IsLocked, so the base class has to unlock this one
    // before the notice goes out.
    EventSystem::Notice(ObserveEventType::OnUnlockCookingTable, OnUnlockCookingTableData(*this));
    cookingSystem.StartCooking();
}

void StructureCookingTableController::OnLoadData() {
    std::vector<int>* saved = CoreDB().OngoingDB.GetCookingTableCuisineIds(structureId);
    if (IsLocked() || !saved) return;

    // Saved dishes go straight to the stack, because OnCookingComplete would record them a second
    // time. With three saved and room for two, the loop stops at the third and FitToPlaces
    // receives 2.
    for (const int recipeId : *saved) {
        if (!cuisineStackController->IsStackable()) break;
        cuisineStackController->AddCuisine(recipeId);
    }
    FitToPlaces(*saved, CurrentCuisineCount(), "dishes on a cooking table");
}

void StructureCookingTableController::_OnEnterTycoon() {
    // A locked table listens too: it may be bought during this visit.
    cookingSystem.OnEnterTycoon();
    if (!IsLocked()) cookingSystem.StartCooking();
}

void StructureCookingTableController::_OnLeaveTycoon() {
    cookingSystem.OnLeaveTycoon();
    // The stack is emptied without PopCuisine, so the dishes are not struck from OngoingDB here
    // and can be stacked again by OnLoadData.
    cuisineStackController->Clear();
}

void StructureCookingTableController::OnDisable() {
    cookingSystem.StopCooking();
}

void StructureCookingTableController::UpdateCookingRecipe(int /*recipeId*/) {
    if (!IsLocked()) cookingSystem.StartCooking();
}

Vec3 StructureCookingTableController::CuisinePosition() const {
    return cuisineStackController->OrderPoint();
}

int StructureCookingTableController::CurrentCuisineCount() const {
    return cuisineStackController->CuisineCount();
}

CuisineObject* StructureCookingTableController::PopCuisine() {
    CuisineObject* dish = cuisineStackController->PopCuisine();
    // An empty stack gives null, which has no recipe to strike from the record.
    if (dish) CoreDB().OngoingDB.OnRemoveCookingTableCuisine(structureId, dish->RecipeID());
    return dish;
}

void StructureCookingTableController::OnCookingComplete(int recipeId) {
    CoreDB().OngoingDB.OnCompleteCookingTableCuisine(structureId, recipeId);
    cuisineStackController->AddCuisine(recipeId);
    mapController->OnCompleteCuisine();
}

}  // namespace saltpaw
