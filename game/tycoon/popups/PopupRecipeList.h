#pragma once

#include "game/tycoon/popups/AwningPopup.h"
#include "game/tycoon/popups/boxes/RecipeItemBox.h"

namespace saltpaw {

/// Every recipe of the game, to choose one from.
class PopupRecipeList final : public AwningPopup {
public:
    void Describe(Fields& fields) override;

    void Show(Handler<int> onClickRecipe);
    /// Reports the choice, and closes.
    void OnClickItem(int recipeId);

private:
    void OnInitialize() override;

    ItemBoxSystem<RecipeItemBox> recipeSelectBoxSystem;
    Handler<int> _onClickRecipe;
};

}  // namespace saltpaw
