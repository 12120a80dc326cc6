/*
 * Keeps the unlocked recipes as a list without repeats, and their levels in a separate map, so a
 * level can exist for a recipe that is still locked.
 */
#pragma once

#include <algorithm>

#include "game/data/save/LocalData.h"
#include "game/data/save/Store.h"

namespace saltpaw {

class RecipeDatabase : public Store<Data::RecipeData> {
public:
    /// In the order they were unlocked.
    std::vector<int>& GetUnlockedRecipeIds() { return Data().unlockedRecipeIds; }
    bool IsUnlockedRecipe(int recipeID) const { return std::ranges::count(Data().unlockedRecipeIds, recipeID) > 0; }

    void UnlockRecipe(int recipeID) {
        if (!IsUnlockedRecipe(recipeID)) Data().unlockedRecipeIds.push_back(recipeID);
    }

    // A recipe without an entry gets one at level 1, so its first upgrade makes it 2.
    int GetRecipeLevel(int recipeId) { return Data().recipeUpgrades.GetOrAdd(recipeId, 1); }
    void UpgradeRecipe(int recipeId) { ++Data().recipeUpgrades.GetOrAdd(recipeId, 1); }
};

}  // namespace saltpaw
