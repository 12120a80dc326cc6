#pragma once

#include "engine/core/Event.h"
#include "framework/ui/ItemBoxSystem.h"
#include "game/tycoon/popups/boxes/IngredientItemBox.h"

namespace saltpaw {

class Button;
struct RecipeDatatable;

/// Fills in a recipe's row, for the kitchen popup and the recipe list alike.
class RecipeItemBoxUpdateSystem final : public Tracked {
public:
    void Describe(Fields& fields);
    /// `onClickButton` is given the id of the recipe that the row shows.
    void Initialize(Handler<int> onClickButton);

    /// A recipe of id 0 shows as unknown. A blocked row is covered, and its button with it.
    void UpdateBox(const RecipeDatatable& recipeData, bool isBlocked);
    void OnChangeButtonClick() { _onClickButton(_recipeID); }

private:
    void ShowRecipe(const RecipeDatatable& recipe);
    void ShowUnknown();

    Ref<SceneObject> cuisinePlate;
    Ref<Image> cuisineIcon;
    Ref<SceneObject> unknownObject;
    Ref<Text> recipeLevel;
    Ref<Text> recipeName;
    Ref<Text> price;
    Ref<SceneObject> blockPanel;
    Ref<Button> button;
    Ref<Text> availableCount;
    ItemBoxSystem<IngredientItemBox> ingredientBoxSystem;
    std::vector<Ref<SceneObject>> recipeFrames;  ///< What the level and the price stand on; hidden without a recipe.
    int _recipeID = 0;
    Handler<int> _onClickButton;
};

}  // namespace saltpaw
