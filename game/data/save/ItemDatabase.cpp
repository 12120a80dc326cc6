/*
 * Changes item counts and reports each change. Increases and decreases are checked first, then
 * pass through `UpdateItem`, which stores the new count and calls the virtual `OnChangedAmount`;
 * the dive's catch overrides that to update the HUD only.
 */
#include "game/data/save/ItemDatabase.h"

#include <limits>

#include "engine/app/Log.h"
#include "game/data/DataManager.h"
#include "game/shell/EventSystem.h"
#include "game/view/UIManager.h"
#include "game/view/hud/AssetAmountUI.h"

namespace saltpaw {

namespace {

int Saturate(std::int64_t value) {
    return static_cast<int>(
        std::clamp<std::int64_t>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

int AsAmount(int itemId, int value) {
    if (value < 0) Log::Error("음수를 넣으면 안됨. itemID={}, value={}", itemId, value);
    // Widened before `abs`, because the smallest `int` has no positive counterpart; it ends as the
    // largest `int`.
    return Saturate(std::abs(std::int64_t{value}));
}

}  // namespace

void ItemDatabase::UpdateItem(int itemId, int value) {
    int& count = Data().items[itemId];
    // Added in 64 bits, so a full count plus 1 stays full instead of overflowing.
    count = Saturate(std::int64_t{count} + value);
    OnChangedAmount(itemId);
}

void ItemDatabase::IncreaseItem(int itemId, int value) {
    UpdateItem(itemId, AsAmount(itemId, value));
}

void ItemDatabase::DecreaseItem(int itemId, int value) {
    const int amount = AsAmount(itemId, value);
    if (IsEnoughItem(itemId, amount)) return UpdateItem(itemId, -amount);
    Log::Error("소유한 재화 이상을 제거하려고 듦. itemID={}, value={}", itemId, value);
}

void ItemDatabase::OnChangedAmount(int itemId) {
    EventSystem::Notice(ObserveEventType::OnChangeItemAmount, EmptyData());
    ShowOnHud(itemId, GetItemCount(itemId));
}

void ItemDatabase::ShowOnHud(int itemId, int amount) {
    // Without a screen manager or counter, the count still changes and only the display is
    // skipped.
    UIManager* screens = UIManager::Instance();
    AssetAmountUI* counters = screens ? screens->GetUI<AssetAmountUI>(UIParentType::Main) : nullptr;
    if (counters) counters->UpdateAssetType(itemId, amount, true);
}

void DivingGainItemDatabase::OnChangedAmount(int itemId) {
    // With 100 gold in the purse and 30 caught, the HUD shows 130.
    const int purse = itemId == GOLD_COIN ? CoreDB().ItemDB.GetItemCount(GOLD_COIN) : 0;
    ShowOnHud(itemId, purse + GetItemCount(itemId));
}

}  // namespace saltpaw
