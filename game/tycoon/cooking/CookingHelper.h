#pragma once

#include <functional>

/// What the inventory allows to be cooked. A recipe's ingredient counts only when it has an amount other than 0.
namespace saltpaw::CookingHelper {

/// Portions; 0 for an unknown recipe, and for one without ingredients.
int GetMaxCookingCount(int recipeId);
bool IsCookable(int recipeId);
void AllIngredientsForeach(int recipeId, const std::function<void(int ingredientId, int amount)>& action);
/// Takes one portion out of the inventory. False, with nothing taken, when it is not all there.
bool DecreaseIngredients(int recipeId);
/// Among the unlocked recipes; of two with one price, the one unlocked later. 0 when nothing can be cooked.
int GetMostExpensiveCookableRecipeId();
/// Unlocks every recipe that lists the item.
void TryUnlockRecipe(int ingredientId);

}  // namespace saltpaw::CookingHelper
