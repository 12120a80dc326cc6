/*
 * Keeps one counter per item id in a map and copies the template when an id without a counter is
 * updated. UpdateAssetType also shows the screen if it is off.
 */
#include "game/view/hud/AssetAmountUI.h"

#include "engine/assets/Fields.h"
#include "game/data/DataManager.h"
#include "game/view/hud/AssetAmountItemBox.h"

namespace saltpaw {

void AssetAmountUI::Describe(Fields& fields) {
    fields("baseItemBox", baseItemBox);
    fields("goldItemBox", goldItemBox);
}

void AssetAmountUI::OnInitialize() {
    baseItemBox->Object().SetActive(false);
    goldItemBox->Initialize(ItemDatabase::GOLD_COIN);
    // Entered before the update below, which would otherwise make a copy of the template for gold.
    _itemBoxes[ItemDatabase::GOLD_COIN] = goldItemBox;
    UpdateAssetType(ItemDatabase::GOLD_COIN, CoreDB().ItemDB.GetItemCount(ItemDatabase::GOLD_COIN), true);
}

void AssetAmountUI::UpdateAssetType(int itemId, int currentAmount, bool useAnimation) {
    if (!Object().IsActive()) ShowUI();
    Ref<AssetAmountItemBox>& box = _itemBoxes[itemId];
    if (!box) {
        box = Instantiate(*baseItemBox, baseItemBox->GetTransform().Parent());
        box->Initialize(itemId);
    }
    box->UpdateAssetAmount(currentAmount, useAnimation);
}

void AssetAmountUI::OnEnterTycoon() {
    for (const auto& [itemId, count] : CoreDB().ItemDB.GetAllItems()) {
        if (count != 0) UpdateAssetType(itemId, count, true);
    }
}

void AssetAmountUI::OnEnterDiving() {
    for (const auto& [itemId, box] : _itemBoxes) {
        if (itemId == ItemDatabase::GOLD_COIN) continue;
        // Stops a running count and resets the last amount, so that the next animated update
        // counts from 0. It also switches the box on, so the hiding has to come after it.
        box->UpdateAssetAmount(0, false);
        box->Object().SetActive(false);
    }
}

}  // namespace saltpaw
