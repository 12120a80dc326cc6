/*
 * Adds the popups and their item boxes to the registry that the caller passes in.
 */
#include "game/tycoon/popups/PopupComponents.h"

#include "engine/scene/ComponentRegistry.h"
#include "game/tycoon/popups/PopupHrManagement.h"
#include "game/tycoon/popups/PopupKitchenManagement.h"
#include "game/tycoon/popups/PopupRecipeList.h"
#include "game/tycoon/popups/PopupUpgradeCharacter.h"
#include "game/tycoon/popups/SleepyDisplayUI.h"

namespace saltpaw {

void RegisterPopupComponents(ComponentRegistry& registry) {
    registry.Add<PopupHrManagement, PopupKitchenManagement, PopupRecipeList, PopupUpgradeCharacter, SleepyDisplayUI>();
    // Some box types come in through the popup headers, such as HrBuyItemBox through
    // PopupHrManagement.h and RecipeConfigItemBox through PopupKitchenManagement.h.
    registry.Add<BaseToggleItemBox, HrBuyItemBox, HrToggleItemBox, IngredientItemBox, RecipeConfigItemBox,
                 RecipeItemBox, SleepyItemBox, UpgradeItemBox>();
}

}  // namespace saltpaw
