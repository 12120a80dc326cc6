/*
 * Checks that the data stores work directly on the structures handed to them, so that a read or a
 * change through a store shows up in the save itself. The fixture gives five stores their sections
 * of one LocalData and the sixth a separate ItemData for the dive. The tests then compare the
 * save's JSON, its fields and the stores' own answers. The last test also listens to the item
 * event and reads the error log, because there the inventory and the dive bag differ although both
 * count items.
 */
#include <gmock/gmock.h>

#include "game/data/save/LocalDatabase.h"
#include "game/data/save/SaveFormat.h"
#include "game/shell/EventSystem.h"
#include "tests/support/TestApp.h"

namespace saltpaw {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// The six stores over a save of their own, as the loaded game has them.
struct SaveStores : testing::Test {
    SaveStores() {
        recipes.Initialize(save.recipeData);
        items.Initialize(save.itemData);
        upgrades.Initialize(save.upgradeData);
        bag.Initialize(diveBag);
        ongoing.Initialize(save.ongoingData);
        tutorial.Initialize(save.tutorialData);
    }

    // Declared first, so it is built before the save and the stores and destroyed after them. The
    // save likewise outlives the stores that work on it.
    TestApp app;
    LocalData save;
    // Not a part of the save, so what the dive bag gains can't appear under itemData.
    ItemData diveBag;
    RecipeDatabase recipes;
    ItemDatabase items;
    UpgradeDatabase upgrades;
    DivingGainItemDatabase bag;
    OngoingDatabase ongoing;
    TutorialDatabase tutorial;
};

// Asking for a missing count, level, cost or tutorial state inserts its default. The two list
// getters return null instead and insert nothing, which is why stackedMoneys and
// _cookingTableCuisineIds are still empty in the JSON.
TEST_F(SaveStores, ReadingADefaultWritesItIntoTheSave) {
    EXPECT_EQ(items.GetItemCount(1001), 0);
    EXPECT_FALSE(items.IsEnoughItem(1002, 1));
    EXPECT_EQ(recipes.GetRecipeLevel(2001), 1);
    EXPECT_EQ(upgrades.GetUpgradeLevel(StatusType::MaxHp), 1);
    EXPECT_EQ(upgrades.GetHrUpgradesLevel(5000), 1);
    EXPECT_EQ(ongoing.GetRemainedUnlockCost(7), 0);
    EXPECT_EQ(ongoing.GetDirtiedTableCount(8), 0);
    EXPECT_EQ(tutorial.GetTutorialState(TutorialGroupType::CleanGuestTable), TutorialState::AbleToStart);
    EXPECT_EQ(ongoing.GetMoneyStackValues(3), nullptr);
    EXPECT_EQ(ongoing.GetCookingTableCuisineIds(4), nullptr);

    EXPECT_EQ(SaveFormat::ToJson(save),
              R"({"recipeData":{"unlockedRecipeIds":[],"recipeUpgrades":[{"Key":2001,"Value":1}]},)"
              R"("itemData":{"items":[{"Key":1001,"Value":0},{"Key":1002,"Value":0}]},)"
              R"("upgradeData":{"upgradeLevels":{"MaxHp":1},"hrUpgrades":[{"Key":5000,"Value":1}]},)"
              R"("ongoingData":{"unlockStructurs":[],"structureRemainedUnlockCost":[{"Key":7,"Value":0}],)"
              R"("waitingCustomerCount":0,"remainedCuisineIds":[],"stackedMoneys":{},)"
              R"("dirtiedTables":[{"Key":8,"Value":0}],"_cookingTableCuisineIds":{},"divingCount":0,)"
              R"("divingDieCount":0,"lastUnlockStructureId":0},)"
              R"("tutorialData":{"tutorialStates":{"CleanGuestTable":"AbleToStart"},"lastTutorialState":0}})");
}

TEST_F(SaveStores, ChangesKeepTheirOrderAndRemoveTheFirstEqualValue) {
    // Removing from an unknown money stack leaves an empty list behind, whereas the same call for
    // a cooking table below leaves no list at all.
    ongoing.OnRemoveMoneyStack(3, 5);
    ASSERT_NE(ongoing.GetMoneyStackValues(3), nullptr);
    EXPECT_THAT(*ongoing.GetMoneyStackValues(3), IsEmpty());
    for (const int coins : {5, 9, 5}) ongoing.OnAddMoneyStack(3, coins);
    // From 5, 9, 5 the first 5 goes and the rest keep their order, giving 9, 5.
    ongoing.OnRemoveMoneyStack(3, 5);
    EXPECT_THAT(*ongoing.GetMoneyStackValues(3), ElementsAre(9, 5));

    ongoing.OnRemoveCookingTableCuisine(4, 2001);
    EXPECT_EQ(ongoing.GetCookingTableCuisineIds(4), nullptr);
    for (const int dish : {2001, 2002, 2001}) ongoing.OnCompleteCookingTableCuisine(4, dish);
    ongoing.OnRemoveCookingTableCuisine(4, 2001);
    EXPECT_THAT(*ongoing.GetCookingTableCuisineIds(4), ElementsAre(2002, 2001));

    ongoing.OnCleanDirtiedTable(6);
    EXPECT_FALSE(save.ongoingData.dirtiedTables.Contains(6));
    ongoing.OnDirtiedTable(6);
    // The count is not held at zero: one dirtying and two cleanings give 1, 0, -1. Cleaning a
    // table that has no entry, as above, creates none.
    ongoing.OnCleanDirtiedTable(6);
    ongoing.OnCleanDirtiedTable(6);
    EXPECT_EQ(ongoing.GetDirtiedTableCount(6), -1);

    ongoing.OnUnlockStructure(12);
    ongoing.OnPayForUnlockStructure(13, 40);
    ongoing.OnUnlockStructure(0);
    // Unlocking 12 again adds no second entry. The last id is 12 at the end, although 0 was the
    // last one added to the list.
    ongoing.OnUnlockStructure(12);
    EXPECT_THAT(save.ongoingData.unlockStructurs, ElementsAre(12, 0));
    EXPECT_EQ(save.ongoingData.lastUnlockStructureId, 12);
    EXPECT_EQ(ongoing.GetRemainedUnlockCost(13), 40);

    for (const int recipe : {2003, 2001, 2003}) recipes.UnlockRecipe(recipe);
    EXPECT_THAT(recipes.GetUnlockedRecipeIds(), ElementsAre(2003, 2001));
    EXPECT_TRUE(recipes.IsUnlockedRecipe(2001));
    EXPECT_FALSE(recipes.IsUnlockedRecipe(2002));

    tutorial.SetTutorialState(TutorialGroupType::FirstHunting, TutorialState::End);
    tutorial.SetTutorialState(TutorialGroupType::NeedMoreFish, TutorialState::UnableToStart);
    EXPECT_EQ(save.tutorialData.lastTutorialState, 1);
}

TEST_F(SaveStores, TheInventoryTellsTheGameOfEachChangeAndTheDiveBagDoesNot) {
    int heard = 0;
    EventSystem::OnChangeItemAmount() += [&](const EmptyData&) { ++heard; };
    items.IncreaseItem(1001, 3);
    items.DecreaseItem(1001, 3);
    EXPECT_EQ(items.GetItemCount(1001), 0);
    items.DecreaseItem(1001, 1);
    // The increase and the first decrease are heard. Taking 1 from a count of 0 is refused with an
    // error, raises no event and leaves the count at 0.
    EXPECT_EQ(heard, 2);
    // Without a scene there is no HUD to show the counts, which is logged as well.
    EXPECT_THAT(app.TakeErrors(), testing::Contains("소유한 재화 이상을 제거하려고 듦. itemID=1001, value=1"));

    bag.IncreaseItem(1001, 2);
    EXPECT_EQ(bag.GetItemCount(1001), 2);
    EXPECT_EQ(heard, 2);
    EXPECT_EQ(items.GetItemCount(1001), 0);
    app.TakeErrors();
}

}  // namespace
}  // namespace saltpaw
