#pragma once

#include "framework/core/Singleton.h"

namespace saltpaw {

/// Rolls the drop tables. During a dive the items go to the dive bag, and otherwise straight to the inventory.
class ItemDropManager : public Singleton<ItemDropManager> {
public:
    /// With `tryGetRecipe`, each item unlocks the recipes that use it.
    void DropItem(int itemDropId, bool tryGetRecipe = true);

private:
    void _DropItem(int dropTableGroupId, int dropTableGroupCount, bool tryGetRecipe);
};

}  // namespace saltpaw
