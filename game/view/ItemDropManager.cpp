#include "game/view/ItemDropManager.h"

#include "framework/core/Pimble.h"
#include "game/data/DataManager.h"
#include "game/data/tables/ItemDropDatatable.h"
#include "game/player/PlayerManager.h"
#include "game/shell/AllString.h"
#include "game/shell/phases/PhaseManager.h"
#include "game/tycoon/cooking/CookingHelper.h"
#include "game/view/Effects.h"

namespace saltpaw {

namespace {

void Credit(int itemId, int count) {
    if (PhaseManager::Instance()->CurrentPhaseType() != EPhaseType::Diving)
        return CoreDB().ItemDB.IncreaseItem(itemId, count);
    CoreDB().DivingGainItemDB.IncreaseItem(itemId, count);
    if (itemId != ItemDatabase::GOLD_COIN) return;
    ShowFloatingAmount(AllString::FloatingTextGet, AllString::FormatPlusGold, count, Player().GetFloatingTextPoint());
}

}  // namespace

void ItemDropManager::DropItem(int itemDropId, bool tryGetRecipe) {
    PlayEffect(AllString::FX_ItemGet, Player().GetPositionVec3());
    const ItemDropDatatable& drop = GetData<ItemDropDatatable>::Find(itemDropId);
    for (std::size_t i = 0; i < drop.groupIds.size(); ++i) {
        if (drop.groupIds[i] != 0) _DropItem(drop.groupIds[i], drop.groupCounts.at(i), tryGetRecipe);
    }
}

void ItemDropManager::_DropItem(int dropTableGroupId, int dropTableGroupCount, bool tryGetRecipe) {
    const ItemDropGroupDatatable& group = GetData<ItemDropGroupDatatable>::Find(dropTableGroupId);
    if (std::ranges::none_of(group.itemProbs, [](int weight) { return weight > 0; })) return;
    for (int roll = 0; roll < dropTableGroupCount; ++roll) {
        const std::size_t picked = Pimble::PickByWeight(group.itemProbs);
        Credit(group.itemIds.at(picked), group.itemCounts.at(picked));
        if (tryGetRecipe) CookingHelper::TryUnlockRecipe(group.itemIds[picked]);
    }
}

}  // namespace saltpaw
