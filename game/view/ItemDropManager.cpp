/*
 * Rolls a drop in two stages. The drop's row names groups with a count for each, and each group is
 * then rolled that many times for one weighted entry, which is credited and may unlock recipes.
 * Both tables pair their lists by index, so each stage compares the lengths first, and on a
 * mismatch logs an error and gives nothing.
 */
#include "game/view/ItemDropManager.h"

#include "engine/app/Log.h"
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

/// Lists at the same index belong together, so a row whose lists differ in length cannot be rolled.
bool AreOfOneLength(std::initializer_list<std::size_t> lengths) {
    // Searches for the first two neighbours that differ, and finding none means that all are
    // equal: {3, 3, 2} stops at the second 3, while {3, 3, 3} runs to the end.
    return std::ranges::adjacent_find(lengths, std::ranges::not_equal_to()) == lengths.end();
}

void Credit(int itemId, int count) {
    if (PhaseManager::Instance()->CurrentPhaseType() != EPhaseType::Diving)
        return CoreDB().ItemDB.IncreaseItem(itemId, count);
    CoreDB().DivingGainItemDB.IncreaseItem(itemId, count);
    // Past this point it is a coin won during a dive, the one credit that also shows a text over
    // the player.
    if (itemId != ItemDatabase::GOLD_COIN) return;
    ShowFloatingAmount(AllString::FloatingTextGet, AllString::FormatPlusGold, count, Player().GetFloatingTextPoint());
}

}  // namespace

void ItemDropManager::DropItem(int itemDropId, bool tryGetRecipe) {
    // Plays before the row is looked at, so it shows even when the row then drops nothing.
    PlayEffect(AllString::FX_ItemGet, Player().GetPositionVec3());
    const ItemDropDatatable& drop = GetData<ItemDropDatatable>::Find(itemDropId);
    if (!AreOfOneLength({drop.groupIds.size(), drop.groupCounts.size()})) {
        return Log::Error("The drop {} lists {} groups and {} counts; it drops nothing.", itemDropId,
                          drop.groupIds.size(), drop.groupCounts.size());
    }
    for (std::size_t i = 0; i < drop.groupIds.size(); ++i) {
        // An id of 0 marks an empty slot: it is skipped before the group table is searched, and
        // its count is ignored.
        if (drop.groupIds[i] != 0) _DropItem(drop.groupIds[i], drop.groupCounts[i], tryGetRecipe);
    }
}

void ItemDropManager::_DropItem(int dropTableGroupId, int dropTableGroupCount, bool tryGetRecipe) {
    const ItemDropGroupDatatable& group = GetData<ItemDropGroupDatatable>::Find(dropTableGroupId);
    if (!AreOfOneLength({group.itemIds.size(), group.itemCounts.size(), group.itemProbs.size()})) {
        return Log::Error("The drop group {} lists {} items, {} counts and {} weights; it gives nothing.",
                          dropTableGroupId, group.itemIds.size(), group.itemCounts.size(), group.itemProbs.size());
    }
    // With no weight above zero, or no entries, there is nothing to pick, so this leaves before
    // the picker is called.
    if (std::ranges::none_of(group.itemProbs, [](int weight) { return weight > 0; })) return;
    for (int roll = 0; roll < dropTableGroupCount; ++roll) {
        // Every roll starts from the same full weights, so one entry can come up several times.
        const std::size_t picked = Pimble::PickByWeight(group.itemProbs);
        Credit(group.itemIds[picked], group.itemCounts[picked]);
        if (tryGetRecipe) CookingHelper::TryUnlockRecipe(group.itemIds[picked]);
    }
}

}  // namespace saltpaw
