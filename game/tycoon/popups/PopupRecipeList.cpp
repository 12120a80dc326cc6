/*
 * Lists every recipe and passes the id of the clicked one to whoever opened the popup. The boxes
 * are bound once to OnClickItem, which forwards to the callback of the latest Show, so Show must
 * come before a click.
 */
#include "game/tycoon/popups/PopupRecipeList.h"

#include "framework/data/GetData.h"
#include "game/data/tables/RecipeDatatable.h"

namespace saltpaw {

void PopupRecipeList::Describe(Fields& fields) {
    AwningPopup::Describe(fields);
    fields("recipeSelectBoxSystem", recipeSelectBoxSystem);
}

void PopupRecipeList::OnInitialize() {
    AwningPopup::OnInitialize();
    recipeSelectBoxSystem.Initialize(
        [this](RecipeItemBox& box) { box.Initialize({this, &PopupRecipeList::OnClickItem}); });
    CloseUI();
}

void PopupRecipeList::Show(Handler<int> onClickRecipe) {
    ShowUI();
    _onClickRecipe = std::move(onClickRecipe);
    const auto& recipes = GetData<RecipeDatatable>::FindAll();
    recipeSelectBoxSystem.UpdateUIItemBox(
        static_cast<int>(recipes.size()),
        [&](int index, RecipeItemBox& box) { box.UpdateBox(recipes[static_cast<std::size_t>(index)]); },
        &RecipeItemBox::Disable);
}

void PopupRecipeList::OnClickItem(int recipeId) {
    // Runs while the popup is still open; closing follows once the callback returns.
    _onClickRecipe(recipeId);
    CloseUI();
}

}  // namespace saltpaw
