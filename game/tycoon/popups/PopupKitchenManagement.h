#pragma once

#include "game/tycoon/popups/AwningPopup.h"
#include "game/tycoon/popups/boxes/BaseToggleItemBox.h"
#include "game/tycoon/popups/boxes/RecipeConfigItemBox.h"

namespace saltpaw {

class TycoonMapController;

/// Lists the cooking tables with what each is cooking at the moment of the last refresh.
class PopupKitchenManagement final : public AwningPopup {
public:
    void Describe(Fields& fields) override;

    void Show();
    /// Without a current map, the rows stay as they are.
    void RefreshUI();
    /// Takes that map's tables in place of those it had.
    void TryAddCookingTables(TycoonMapController* mapController);

private:
    void OnInitialize() override;

    Ref<BaseToggleItemBox> kitchenManageToggle;
    ItemBoxSystem<RecipeConfigItemBox> recipeBoxSystem;
    Ref<TycoonMapController> _map;
    std::vector<Ref<StructureCookingTableController>> _cookingTables;  ///< Those of `_map`.
};

}  // namespace saltpaw
