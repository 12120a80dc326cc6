/*
 * Moves a cooker through its states, keeping recipe, state and bubble in step: Carry sets the
 * three together and OnArrivedPickupTable clears them. Initialize has to come first, because
 * SetIcon reads _cooker.
 */
#include "game/tycoon/cooking/CookingSystem.h"

#include "game/tycoon/cooking/CuisineObject.h"

namespace saltpaw::Tycoon::Cooking {

void CookingSystem::Initialize(ICooker& cooker) {
    _cooker = &cooker;
    _recipeID = 0;
    _actionType = CookerActionType::Orderable;
}

int CookingSystem::OnArrivedPickupTable() {
    DisableThoughBubble();
    _actionType = CookerActionType::Orderable;
    return std::exchange(_recipeID, 0);
}

void CookingSystem::SetIcon(int recipeID) {
    _thoughBubble.Show(_cooker->CookerTransform(), GetRecipeIcon(recipeID));
}

void CookingSystem::Carry(int recipeID, CookerActionType actionType) {
    _recipeID = recipeID;
    _actionType = actionType;
    SetIcon(recipeID);
}

}  // namespace saltpaw::Tycoon::Cooking
