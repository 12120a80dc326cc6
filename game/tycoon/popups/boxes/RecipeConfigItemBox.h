#pragma once

#include "game/tycoon/popups/boxes/RecipeItemBoxUpdateSystem.h"

namespace saltpaw {

class StructureCookingTableController;

/// One cooking table of the kitchen popup, with the dish that it is on. Its button opens the recipe list.
class RecipeConfigItemBox final : public Component {
public:
    void Describe(Fields& fields) override;
    void Initialize(Handler<> refreshUI);

    /// Shows it. A locked table's row is covered, and goes to the end of the list.
    void UpdateBox(StructureCookingTableController& cookingTable);
    void OnClickButton(int recipeId);
    void Disable();

private:
    void OnChooseRecipe(int recipeId);

    Ref<Image> upgradeCostIcon;  ///< These two are optional, and always hidden.
    Ref<Text> upgradeCost;
    RecipeItemBoxUpdateSystem updateSystem;
    Handler<> _refreshUI;
    Ref<StructureCookingTableController> _cookingTable;
};

}  // namespace saltpaw
