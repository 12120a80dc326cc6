#pragma once

#include "game/tycoon/cooking/ICooker.h"
#include "game/tycoon/cooking/ThoughBubble.h"

namespace saltpaw::Tycoon::Cooking {

/// Where a cooker stands between taking an order and handing it over, shown in a bubble above it.
class CookingSystem {
public:
    /// The cooker owns this system.
    void Initialize(ICooker& cooker);

    int RecipeID() const { return _recipeID; }
    CookerActionType ActionType() const { return _actionType; }

    void OnOrder(int orderRecipeID) { Carry(orderRecipeID, CookerActionType::Ordered); }
    void OnCookingComplete(int cookedRecipeID) { Carry(cookedRecipeID, CookerActionType::Cooked); }
    /// Gives the recipe that was carried, and is ready for the next order.
    int OnArrivedPickupTable();

    void SetIcon(int recipeID);
    void DisableThoughBubble() { _thoughBubble.Hide(); }

private:
    void Carry(int recipeID, CookerActionType actionType);

    int _recipeID = 0;
    CookerActionType _actionType = CookerActionType::None;
    ICooker* _cooker = nullptr;
    BubbleHolder _thoughBubble;
};

}  // namespace saltpaw::Tycoon::Cooking
