/*
 * Checks a loaded save against the data tables and mends it in place, before the stores use it.
 * Ids without a row are dropped first, then the numbers that remain are clamped, and each helper
 * reports whether it changed something so that one warning can cover a whole kind. The tables must
 * be loaded by then, because an empty one would make all its ids unknown.
 */
#include "game/data/save/SaveRepair.h"

#include <algorithm>
#include <limits>

#include "game/data/tables/HrDatatable.h"
#include "game/data/tables/ItemDatatable.h"
#include "game/data/tables/RecipeDatatable.h"
#include "game/data/tables/StructureDatatable.h"
#include "game/data/tables/UpgradeDatatable.h"

namespace saltpaw {
namespace {

constexpr int kUnbounded = std::numeric_limits<int>::max();

template <class Row>
bool IsUnknown(int id) {
    return !ContainerOf<Row>::Current().DataMap().contains(id);
}

void Warn(bool changed, std::string_view what) {
    if (changed) Log::Warning("The save held impossible {}; they were skipped or brought into range.", what);
}

bool Clamp(int& value, int least, int most) {
    // `std::clamp` needs its bounds in order, so an upper bound below `least` is raised to it:
    // with least 1 and most 0, the value becomes 1.
    return std::exchange(value, std::clamp(value, least, std::max(least, most))) != value;
}

template <class Row>
bool DropUnknown(std::vector<int>& ids) {
    return std::erase_if(ids, IsUnknown<Row>) > 0;
}

template <class Row, class Value>
bool DropUnknown(OrderedMap<int, Value>& map) {
    return map.RemoveIf([](const auto& entry) { return IsUnknown<Row>(entry.first); });
}

template <class Row>
bool RepairSet(std::vector<int>& ids) {
    // Keeps the first of equal ids, so the order of unlocking survives: 3, 5, 3 becomes 3, 5.
    std::vector<int> kept;
    for (const int id : ids) {
        if (!IsUnknown<Row>(id) && std::ranges::count(kept, id) == 0) kept.push_back(id);
    }
    return std::exchange(ids, kept) != kept;
}

/// Drops the entries that have no row, and keeps the others between `least` and what `most` says of their row.
template <class Row>
bool RepairCounts(OrderedMap<int, int>& counts, int least, int Row::* most = nullptr) {
    bool changed = DropUnknown<Row>(counts);
    // Unknown ids are already gone, so `Find` is asked only for rows that exist. With an
    // `unlockCost` of 500, a saved 900 becomes 500; without a `most` member there is no upper
    // bound.
    for (auto& [id, count] : counts) changed |= Clamp(count, least, most ? GetData<Row>::Find(id).*most : kUnbounded);
    return changed;
}

int TopLevel(StatusType type) {
    const auto& upgrades = GetData<UpgradeInfoDatatable>::FindAll();
    const auto upgrade = std::ranges::find(upgrades, type, &UpgradeInfoDatatable::statusType);
    // A stat that no upgrade raises can only be at level 1.
    if (upgrade == upgrades.end()) return 1;
    const auto isStep = [&](const UpgradeCostDatatable& row) {
        return row.ID == upgrade->upgradeCostId && row.level != 0;
    };
    // Level 1 is the unbought state, and each cost row with a level other than 0 adds one step:
    // rows 0, 1, 2 and 3 give a top level of 4.
    return 1 + static_cast<int>(std::ranges::count_if(GetData<UpgradeCostDatatable>::FindAll(), isStep));
}

void RepairRestaurant(OngoingData& data) {
    Warn(RepairSet<StructureDatatable>(data.unlockStructurs), "unlocked structures");
    Warn(RepairCounts(data.structureRemainedUnlockCost, 0, &StructureDatatable::unlockCost), "prices");
    Warn(Clamp(data.waitingCustomerCount, 0, kUnbounded), "numbers of customers");
    Warn(RepairCounts<StructureDatatable>(data.dirtiedTables, 0), "dirty chairs");

    // Repeated ids stay here, unlike in the unlocked structures, because each one is a dish of its
    // own.
    bool dishes = DropUnknown<RecipeDatatable>(data.remainedCuisineIds);
    dishes |= DropUnknown<StructureDatatable>(data._cookingTableCuisineIds);
    for (auto& [table, ids] : data._cookingTableCuisineIds) dishes |= DropUnknown<RecipeDatatable>(ids);
    Warn(dishes, "dishes");

    // A stack without a structure goes as a whole; in the others only negative values are removed.
    bool coins = DropUnknown<StructureDatatable>(data.stackedMoneys);
    for (auto& [stack, values] : data.stackedMoneys)
        coins |= std::erase_if(values, [](int value) { return value < 0; }) > 0;
    Warn(coins, "coins");
}

}  // namespace

void RepairSave(LocalData& data) {
    Warn(RepairCounts<ItemDatatable>(data.itemData.items, 0), "items");
    Warn(RepairSet<RecipeDatatable>(data.recipeData.unlockedRecipeIds), "recipes");
    Warn(RepairCounts<RecipeDatatable>(data.recipeData.recipeUpgrades, 1), "recipe levels");
    Warn(RepairCounts(data.upgradeData.hrUpgrades, 1, &HrBuyDatatable::maxLevel), "staff levels");
    for (auto& [type, level] : data.upgradeData.upgradeLevels) Warn(Clamp(level, 1, TopLevel(type)), "upgrade levels");
    RepairRestaurant(data.ongoingData);
}

}  // namespace saltpaw
