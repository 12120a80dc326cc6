#pragma once

// The tree of records that the save file holds. They are plain data; the stores hold the behaviour. Each lists its
// fields once, in the order of the file.

#include <vector>

#include "engine/core/OrderedMap.h"
#include "game/data/StatusType.h"
#include "game/data/TutorialTypes.h"

namespace saltpaw {

struct ItemData {
    static void ForEachField(auto& self, auto&& field) { field("items", self.items); }

    OrderedMap<int, int> items;
};

namespace Data {

struct RecipeData {
    static void ForEachField(auto& self, auto&& field) {
        field("unlockedRecipeIds", self.unlockedRecipeIds);
        field("recipeUpgrades", self.recipeUpgrades);
    }

    std::vector<int> unlockedRecipeIds;  ///< In the order they were unlocked.
    OrderedMap<int, int> recipeUpgrades;
};

}  // namespace Data

/// Levels start at 1, which means never bought.
struct UpgradeData {
    static void ForEachField(auto& self, auto&& field) {
        field("upgradeLevels", self.upgradeLevels);
        field("hrUpgrades", self.hrUpgrades);
    }

    OrderedMap<StatusType, int> upgradeLevels;
    OrderedMap<int, int> hrUpgrades;
};

/// The live state of the restaurant, from which its structures rebuild themselves. The maps are keyed by structure id.
struct OngoingData {
    static void ForEachField(auto& self, auto&& field) {
        field("unlockStructurs", self.unlockStructurs);
        field("structureRemainedUnlockCost", self.structureRemainedUnlockCost);
        field("waitingCustomerCount", self.waitingCustomerCount);
        field("remainedCuisineIds", self.remainedCuisineIds);
        field("stackedMoneys", self.stackedMoneys);
        field("dirtiedTables", self.dirtiedTables);
        field("_cookingTableCuisineIds", self._cookingTableCuisineIds);
        field("divingCount", self.divingCount);
        field("divingDieCount", self.divingDieCount);
        field("lastUnlockStructureId", self.lastUnlockStructureId);
    }

    std::vector<int> unlockStructurs;                  ///< A set, in the order of unlocking.
    OrderedMap<int, int> structureRemainedUnlockCost;  ///< 0 is nothing paid yet, or unlocked.
    int waitingCustomerCount = 0;
    std::vector<int> remainedCuisineIds;  ///< The dishes on the pickup table.
    OrderedMap<int, std::vector<int>> stackedMoneys;
    OrderedMap<int, int> dirtiedTables;
    OrderedMap<int, std::vector<int>> _cookingTableCuisineIds;
    int divingCount = 0;
    int divingDieCount = 0;
    int lastUnlockStructureId = 0;
};

struct TutorialData {
    static void ForEachField(auto& self, auto&& field) {
        field("tutorialStates", self.tutorialStates);
        field("lastTutorialState", self.lastTutorialState);
    }

    OrderedMap<TutorialGroupType, TutorialState> tutorialStates;
    int lastTutorialState = 0;  ///< The number of the group that ended last.
};

struct LocalData {
    static void ForEachField(auto& self, auto&& field) {
        field("recipeData", self.recipeData);
        field("itemData", self.itemData);
        field("upgradeData", self.upgradeData);
        field("ongoingData", self.ongoingData);
        field("tutorialData", self.tutorialData);
    }

    Data::RecipeData recipeData;
    ItemData itemData;
    UpgradeData upgradeData;
    OngoingData ongoingData;
    TutorialData tutorialData;
};

}  // namespace saltpaw
