#pragma once

#include "engine/core/OrderedMap.h"
#include "framework/ui/BaseUI.h"

namespace saltpaw {

class AssetAmountItemBox;

/// The item counters. Gold's is always there; the others come with their item's first change.
class AssetAmountUI final : public BaseUI {
public:
    void Describe(Fields& fields) override;

    void UpdateAssetType(int itemId, int currentAmount, bool useAnimation);

    /// Shows all that the inventory holds.
    void OnEnterTycoon();
    /// Hides all but gold, to count the dive's catch from nothing.
    void OnEnterDiving();

private:
    void OnInitialize() override;

    Ref<AssetAmountItemBox> baseItemBox;  ///< Copied for each ingredient.
    Ref<AssetAmountItemBox> goldItemBox;  ///< Larger than the others, and in front of the popups.
    OrderedMap<int, Ref<AssetAmountItemBox>> _itemBoxes;
};

}  // namespace saltpaw
