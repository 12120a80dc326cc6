/*
 * Binds a kitchen row to a cooking table and lets the player change its dish. A click opens the
 * recipe list with OnChooseRecipe as its handler; the choice arrives later through that, goes to
 * the table, and the owner's refresh handler runs.
 */
#include "game/tycoon/popups/boxes/RecipeConfigItemBox.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/data/GetData.h"
#include "framework/ui/SceneObjectExtention.h"
#include "game/data/tables/RecipeDatatable.h"
#include "game/tycoon/popups/PopupRecipeList.h"
#include "game/tycoon/structures/cooking/StructureCookingTableController.h"
#include "game/view/UIManager.h"

namespace saltpaw {

void RecipeConfigItemBox::Describe(Fields& fields) {
    fields("upgradeCostIcon", upgradeCostIcon);
    fields("upgradeCost", upgradeCost);
    fields("updateSystem", updateSystem);
}

void RecipeConfigItemBox::Initialize(Handler<> refreshUI) {
    _refreshUI = std::move(refreshUI);
    SafeSetActive(upgradeCostIcon, false);
    SafeSetActive(upgradeCost, false);
    updateSystem.Initialize({this, &RecipeConfigItemBox::OnClickButton});
}

void RecipeConfigItemBox::UpdateBox(StructureCookingTableController& cookingTable) {
    _cookingTable = cookingTable;
    // Only locked rows are moved, so several of them end up in the order in which they were
    // updated.
    if (cookingTable.IsLocked()) GetTransform().SetAsLastSibling();
    updateSystem.UpdateBox(GetData<RecipeDatatable>::Find(cookingTable.CookingRecipeId()), cookingTable.IsLocked());
    Object().SetActive(true);
}

void RecipeConfigItemBox::OnClickButton(int /*recipeId*/) {
    if (auto* list = UIManager::Instance()->GetUI<PopupRecipeList>(UIParentType::Popup)) {
        list->Show({this, &RecipeConfigItemBox::OnChooseRecipe});
    }
    // Runs at once, without waiting for a choice, and also when there was no list to open.
    _refreshUI();
}

void RecipeConfigItemBox::OnChooseRecipe(int recipeId) {
    // The row may have been disabled while the list was open, and then there is no table to
    // change.
    if (_cookingTable) _cookingTable->UpdateCookingRecipe(recipeId);
    _refreshUI();
}

void RecipeConfigItemBox::Disable() {
    _cookingTable = nullptr;
    Object().SetActive(false);
}

}  // namespace saltpaw
