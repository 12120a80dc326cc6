/*
 * Draws one row for each cooking table of the current map. Show opens the popup and refreshes it,
 * and a row's callback leads to the same RefreshUI, so a change in one row redraws them all.
 */
#include "game/tycoon/popups/PopupKitchenManagement.h"

#include "game/data/DataManager.h"
#include "game/tycoon/map/TycoonMapController.h"
#include "game/tycoon/structures/cooking/StructureCookingTableController.h"

namespace saltpaw {

void PopupKitchenManagement::Describe(Fields& fields) {
    AwningPopup::Describe(fields);
    fields("kitchenManageToggle", kitchenManageToggle);
    fields("recipeBoxSystem", recipeBoxSystem);
}

void PopupKitchenManagement::OnInitialize() {
    AwningPopup::OnInitialize();
    kitchenManageToggle->Initialize();
    recipeBoxSystem.Initialize(
        [this](RecipeConfigItemBox& box) { box.Initialize({this, &PopupKitchenManagement::RefreshUI}); });
    CloseUI();
}

void PopupKitchenManagement::Show() {
    ShowUI();
    RefreshUI();
}

void PopupKitchenManagement::RefreshUI() {
    TycoonMapController* map = CoreDB().OngoingDB.GetCurrentMap();
    if (!map) return;
    // The list of tables is taken only when the map differs from the last one; otherwise the same
    // tables are passed to the rows again.
    if (_map != map) TryAddCookingTables(map);
    recipeBoxSystem.UpdateUIItemBox(
        static_cast<int>(_cookingTables.size()),
        [this](int index, RecipeConfigItemBox& row) {
            row.UpdateBox(*_cookingTables[static_cast<std::size_t>(index)]);
        },
        &RecipeConfigItemBox::Disable);
}

void PopupKitchenManagement::TryAddCookingTables(TycoonMapController* mapController) {
    if (!mapController) return;
    // Map and tables change together, since the comparison in RefreshUI relies on the list
    // belonging to this map.
    _map = mapController;
    _cookingTables = mapController->GetCookingTables();
}

}  // namespace saltpaw
