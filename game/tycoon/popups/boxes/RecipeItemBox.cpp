/*
 * Draws a recipe through the shared row filler, blocked for as long as the database has it locked.
 */
#include "game/tycoon/popups/boxes/RecipeItemBox.h"

#include "game/data/DataManager.h"
#include "game/data/tables/RecipeDatatable.h"

namespace saltpaw {

void RecipeItemBox::UpdateBox(const RecipeDatatable& data) {
    updateSystem.UpdateBox(data, !CoreDB().RecipeDB.IsUnlockedRecipe(data.ID));
    Object().SetActive(true);
}

}  // namespace saltpaw
