/*
 * Works out from the item counts what can be cooked, spends the ingredients, and unlocks recipes
 * by ingredient. Counting and spending both go through AllIngredientsForeach, so they skip the
 * same entries.
 */
#include "game/tycoon/cooking/CookingHelper.h"

#include <algorithm>
#include <optional>

#include "engine/app/PerApp.h"
#include "game/data/DataManager.h"
#include "game/data/tables/RecipeDatatable.h"

namespace saltpaw::CookingHelper {
namespace {

// Recipes by ingredient, filled on first use, so that the recipe table is scanned once for an
// ingredient.
struct RecipesByIngredient {
    OrderedMap<int, std::vector<int>> _cachedRecipe;
};

std::vector<int> FindRecipesWith(int ingredientId) {
    std::vector<int> recipeIds;
    for (const RecipeDatatable& recipe : GetData<RecipeDatatable>::FindAll()) {
        if (std::ranges::count(recipe.ingredients, ingredientId) > 0) recipeIds.push_back(recipe.ID);
    }
    return recipeIds;
}

}  // namespace

int GetMaxCookingCount(int recipeId) {
    std::optional<int> portions;
    AllIngredientsForeach(recipeId, [&portions](int ingredientId, int amount) {
        // The scarcest ingredient decides: 7 in stock at 2 a portion allow 3, 4 at 4 allow 1, so
        // the result is 1. The amount cannot be 0 here, since such entries are skipped.
        const int allowed = CoreDB().ItemDB.GetItemCount(ingredientId) / amount;
        portions = std::min(portions.value_or(allowed), allowed);
    });
    return portions.value_or(0);
}

bool IsCookable(int recipeId) {
    return GetMaxCookingCount(recipeId) > 0;
}

void AllIngredientsForeach(int recipeId, const std::function<void(int ingredientId, int amount)>& action) {
    const RecipeDatatable& recipe = GetData<RecipeDatatable>::Find(recipeId);
    if (recipe.ID == 0) return;
    // Ingredients and amounts are paired by index, and the shorter list sets the end.
    for (std::size_t i = 0; i < std::min(recipe.ingredients.size(), recipe.ingredientsCount.size()); ++i) {
        if (recipe.ingredientsCount[i] != 0) action(recipe.ingredients[i], recipe.ingredientsCount[i]);
    }
}

bool DecreaseIngredients(int recipeId) {
    // Checked for the whole recipe first, so that a shortage does not show up after other
    // ingredients are spent.
    if (!IsCookable(recipeId)) return false;
    AllIngredientsForeach(recipeId,
                          [](int ingredientId, int amount) { CoreDB().ItemDB.DecreaseItem(ingredientId, amount); });
    return true;
}

int GetMostExpensiveCookableRecipeId() {
    int best = 0;
    int bestPrice = 0;
    for (const int recipeId : CoreDB().RecipeDB.GetUnlockedRecipeIds()) {
        const int price = GetData<RecipeDatatable>::Find(recipeId).price;
        if (!IsCookable(recipeId) || price < bestPrice) continue;
        best = recipeId;
        bestPrice = price;
    }
    return best;
}

void TryUnlockRecipe(int ingredientId) {
    auto& cache = PerApp<RecipesByIngredient>()._cachedRecipe;
    // An ingredient that no recipe lists is cached too, as an empty list.
    if (!cache.Contains(ingredientId)) cache[ingredientId] = FindRecipesWith(ingredientId);
    for (const int recipeId : cache[ingredientId]) CoreDB().RecipeDB.UnlockRecipe(recipeId);
}

}  // namespace saltpaw::CookingHelper
