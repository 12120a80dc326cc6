#pragma once

#include "game/data/save/LocalData.h"
#include "game/data/save/Store.h"

namespace saltpaw {

/// The inventory. Counts stop at the largest `int`.
class ItemDatabase : public Store<ItemData> {
public:
    static constexpr int GOLD_COIN = 10;

    virtual ~ItemDatabase() = default;

    int GetItemCount(int itemId) { return Data().items[itemId]; }
    bool IsEnoughItem(int itemId, int value) { return GetItemCount(itemId) >= value; }
    OrderedMap<int, int>& GetAllItems() { return Data().items; }

    void UpdateItem(int itemId, int value);
    /// A negative amount is logged, and taken as positive.
    void IncreaseItem(int itemId, int value);
    /// The same; taking more than there is is logged, and refused.
    void DecreaseItem(int itemId, int value);
    void ClearData() { Data().items.Clear(); }

protected:
    /// Publishes `OnChangeItemAmount`, and shows the count.
    virtual void OnChangedAmount(int itemId);
    void ShowOnHud(int itemId, int amount);
};

/// The catch of the current dive. It is never saved, and its changes reach the HUD alone.
class DivingGainItemDatabase final : public ItemDatabase {
    /// Gold shows with what the purse holds, which it joins at the surface; the rest counts from nothing.
    void OnChangedAmount(int itemId) override;
};

}  // namespace saltpaw
