/*
 * Fills a recipe's row and its ingredient cells. UpdateBox stores the id, switches the parts that
 * need a recipe on or off, and hands over to ShowRecipe or ShowUnknown. Both write the level, name
 * and price, so that a reused row keeps none of its last recipe's text. The stored id is what a
 * click reports, which is 0 for an unknown row.
 */
#include "game/tycoon/popups/boxes/RecipeItemBoxUpdateSystem.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/widgets/Button.h"
#include "framework/data/GetData.h"
#include "framework/ui/SceneObjectExtention.h"
#include "game/data/DataManager.h"
#include "game/data/tables/ItemDatatable.h"
#include "game/data/tables/RecipeDatatable.h"
#include "game/shell/AllString.h"
#include "game/shell/assets/ResourceManager.h"
#include "game/tycoon/cooking/CookingHelper.h"

namespace saltpaw {
namespace {

// Serves both the cells beyond the count and the empty slots within it.
void HideCell(IngredientItemBox& cell) {
    cell.SetEnable(false);
}

void ShowIngredient(const RecipeDatatable& recipe, std::size_t index, IngredientItemBox& cell) {
    const int itemId = recipe.ingredients[index];
    // The counts may be fewer than the ingredients: with two ingredients and the single count 3,
    // the second slot gets 0 and is hidden.
    const int amount = index < recipe.ingredientsCount.size() ? recipe.ingredientsCount[index] : 0;
    // Tested before the table lookup, so that an empty slot's id of 0 is not searched for.
    if (itemId == 0 || amount == 0) return HideCell(cell);
    cell.UpdateBox(GetData<ItemDatatable>::Find(itemId).iconName, std::to_string(amount));
}

}  // namespace

void RecipeItemBoxUpdateSystem::Describe(Fields& fields) {
    fields("cuisinePlate", cuisinePlate);
    fields("cuisineIcon", cuisineIcon);
    fields("unknownObject", unknownObject);
    fields("recipeLevel", recipeLevel);
    fields("recipeName", recipeName);
    fields("price", price);
    fields("blockPanel", blockPanel);
    fields("button", button);
    fields("availableCount", availableCount);
    fields("ingredientBoxSystem", ingredientBoxSystem);
    fields("recipeFrames", recipeFrames);
}

void RecipeItemBoxUpdateSystem::Initialize(Handler<int> onClickButton) {
    _onClickButton = std::move(onClickButton);
    button->onClick += {this, &RecipeItemBoxUpdateSystem::OnChangeButtonClick};
    ingredientBoxSystem.Initialize(&IngredientItemBox::Initialize);
}

void RecipeItemBoxUpdateSystem::UpdateBox(const RecipeDatatable& recipeData, bool isBlocked) {
    _recipeID = recipeData.ID;
    const bool hasRecipe = _recipeID != 0;
    SafeSetActive(cuisinePlate, hasRecipe);
    SafeSetActive(cuisineIcon, hasRecipe);
    SafeSetActive(availableCount, hasRecipe);
    for (const Ref<SceneObject>& frame : recipeFrames) SafeSetActive(frame, hasRecipe);
    SafeSetActive(unknownObject, !hasRecipe);
    // Independent of the recipe: a blocked row of id 0 shows the unknown object and the cover
    // together.
    SafeSetActive(blockPanel, isBlocked);
    if (hasRecipe) {
        ShowRecipe(recipeData);
    } else {
        ShowUnknown();
    }
}

void RecipeItemBoxUpdateSystem::ShowRecipe(const RecipeDatatable& recipe) {
    SafeSprite(cuisineIcon, ResourceManager::Instance().Image.GetItem(recipe.iconName));
    SafeTextFormat(recipeLevel, AllString::FormatLv, CoreDB().RecipeDB.GetRecipeLevel(recipe.ID));
    SafeText(recipeName, recipe.nameKey);
    SafeTextFormat(price, AllString::FormatGold, recipe.price);
    SafeTextFormat(availableCount, AllString::FormatX, CookingHelper::GetMaxCookingCount(recipe.ID));
    // Each slot has its own cell, empty ones included. An empty slot in the middle hides its cell,
    // and the later ingredients keep theirs.
    ingredientBoxSystem.UpdateUIItemBox(
        static_cast<int>(recipe.ingredients.size()),
        [&](int index, IngredientItemBox& cell) { ShowIngredient(recipe, static_cast<std::size_t>(index), cell); },
        HideCell);
}

void RecipeItemBoxUpdateSystem::ShowUnknown() {
    SafeSprite(cuisineIcon, ResourceManager::Instance().Image.GetItem(AllString::CuisineEmptyIcon));
    SafeText(recipeLevel, "");
    SafeText(recipeName, AllString::QuestionMarks);
    SafeText(price, "");
    // One cell stays, with the empty icon and no amount; the others, perhaps left from a recipe
    // with more ingredients, are hidden.
    ingredientBoxSystem.UpdateUIItemBox(
        1, [](int, IngredientItemBox& cell) { cell.UpdateBox(AllString::CuisineEmptyIcon, ""); }, HideCell);
}

}  // namespace saltpaw
