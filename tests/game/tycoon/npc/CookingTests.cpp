/*
 * Checks the recipe arithmetic of CookingHelper and the movements of pooled dishes and thought
 * bubbles. The fixture starts a restaurant, loads four small recipes and clears the unlocked ones;
 * Stock then sets the inventory, so the recipe tests work from known numbers. The animation tests
 * use the same restaurant for its scene, pools and clock: they start a movement, interfere after a
 * few steps, and check where things stand once it has had time to end.
 */
#include <gmock/gmock.h>

#include "engine/render/SpriteRenderer.h"
#include "game/data/DataManager.h"
#include "game/data/tables/RecipeDatatable.h"
#include "game/shell/assets/FactoryManager.h"
#include "game/tycoon/cooking/CookingHelper.h"
#include "game/tycoon/cooking/CookingSystem.h"
#include "game/tycoon/cooking/CuisineObject.h"
#include "tests/game/tycoon/structures/Restaurant.h"

namespace saltpaw {
namespace {

using testing::ElementsAre;

constexpr int kRice = 71, kTuna = 72, kKelp = 73;
// The first four are rows of the table below. kThinAir is a recipe that needs no amount of
// anything, and kUnknown has no row.
constexpr int kRiceBall = 1, kNigiri = 2, kTunaRoll = 3, kThinAir = 4, kUnknown = 99;

/// A restaurant without a stove, and with recipes of its own.
class RecipesAndDishes : public testing::Test {
protected:
    // The body runs after the member game has been built, so the rows and the cleared unlocks
    // reach a restaurant that is already up. An ingredient with a count of 0 is named but not used
    // up, like the kelp in recipe 1.
    RecipesAndDishes() {
        ContainerOf<RecipeDatatable>::Current().LoadJson(R"([
            {"ID": "1", "price": "50", "ingredients0": "71", "ingredients1": "73", "ingredientsCount0": "2", "ingredientsCount1": "0"},
            {"ID": "2", "price": "80", "ingredients0": "71", "ingredients1": "72", "ingredientsCount0": "1", "ingredientsCount1": "3"},
            {"ID": "3", "price": "80", "ingredients0": "72", "ingredients1": "73", "ingredientsCount0": "1", "ingredientsCount1": "1"},
            {"ID": "4", "price": "99", "ingredients0": "71", "ingredients1": "0", "ingredientsCount0": "0", "ingredientsCount1": "0"}
        ])");
        CoreDB().RecipeDB.GetUnlockedRecipeIds().clear();
    }

    // Assigns the whole inventory, so whatever the save held is dropped as well.
    static void Stock(int rice, int tuna, int kelp) {
        CoreDB().ItemDB.GetAllItems() = {{kRice, rice}, {kTuna, tuna}, {kKelp, kelp}};
    }

    Restaurant game{Restaurant::SaveWith(0)};
};

TEST_F(RecipesAndDishes, TheScarcestIngredientSetsThePortions) {
    // A rice ball takes 2 rice, so 7 give 3, and the missing kelp doesn't matter. A nigiri takes 1
    // rice and 3 tuna, so 9 and 7 give the smaller of 9 and 2. A recipe without amounts gives 0
    // rather than an endless number.
    const struct {
        int recipe, rice, tuna, portions;
    } cases[] = {{kRiceBall, 7, 0, 3}, {kNigiri, 9, 7, 2},  {kNigiri, 1, 30, 1},
                 {kNigiri, 50, 2, 0},  {kThinAir, 9, 9, 0}, {kUnknown, 9, 9, 0}};
    for (const auto& [recipe, rice, tuna, portions] : cases) {
        Stock(rice, tuna, 0);
        EXPECT_EQ(CookingHelper::GetMaxCookingCount(recipe), portions) << recipe << " of " << rice << ", " << tuna;
    }
}

TEST_F(RecipesAndDishes, APortionIsTakenWholeOrNotAtAll) {
    // The first nigiri leaves 1 rice and 2 tuna. The second lacks tuna, and must then leave the
    // rice alone too.
    Stock(2, 5, 0);
    EXPECT_TRUE(CookingHelper::DecreaseIngredients(kNigiri));
    EXPECT_FALSE(CookingHelper::DecreaseIngredients(kNigiri));
    EXPECT_EQ(CoreDB().ItemDB.GetItemCount(kRice), 1);
    EXPECT_EQ(CoreDB().ItemDB.GetItemCount(kTuna), 2);
}

TEST_F(RecipesAndDishes, TheDearestUnlockedRecipeWinsAndThenTheNewest) {
    Stock(9, 9, 9);
    EXPECT_EQ(CookingHelper::GetMostExpensiveCookableRecipeId(), 0);

    // Kelp unlocks the two recipes that name it, 1 and 3, and rice adds 2 and 4, even where the
    // count is 0. The second kelp must add no duplicates.
    for (const int drop : {kKelp, kRice, kKelp}) CookingHelper::TryUnlockRecipe(drop);
    EXPECT_THAT(CoreDB().RecipeDB.GetUnlockedRecipeIds(), ElementsAre(kRiceBall, kTunaRoll, kNigiri, kThinAir));
    // Nigiri and tuna roll both cost 80, and nigiri was unlocked later. The dearer recipe 4 yields
    // no portions, so it is out. With 2 tuna the nigiri drops out, and with none the roll does
    // too.
    EXPECT_EQ(CookingHelper::GetMostExpensiveCookableRecipeId(), kNigiri);
    Stock(9, 2, 9);
    EXPECT_EQ(CookingHelper::GetMostExpensiveCookableRecipeId(), kTunaRoll);
    Stock(9, 0, 9);
    EXPECT_EQ(CookingHelper::GetMostExpensiveCookableRecipeId(), kRiceBall);
}

TEST_F(RecipesAndDishes, ADishFollowsItsTargetAndLandsOnce) {
    Transform& tray = game.Spawn("{position: [5, 0]}").GetTransform();
    CuisineObject& dish = *Pools().CuisineObject.GetDefaultObject();
    int landings = 0;
    const Vec3 offset{0, 1, 0};

    dish.MoveTo(0, tray, offset, [&] { ++landings; });
    game.Step(3);
    // Moves the target in mid-flight. The dish must land at the new place plus the offset, (8, 2)
    // + (0, 1) = (8, 3), and not where the tray was at the start.
    tray.SetPosition({8, 2, 0});
    game.Run(1);
    EXPECT_EQ(dish.GetTransform().Parent(), &tray);
    EXPECT_EQ(dish.GetTransform().Position(), Vec3(8, 3, 0));
    EXPECT_EQ(landings, 1);

    // With no distance to cover, the callback must run within the call itself, before any time
    // passes.
    dish.MoveTo(0, tray, offset, [&] { ++landings; });
    EXPECT_EQ(landings, 2) << "it was there already";
}

TEST_F(RecipesAndDishes, ADishThatGoesBackInMidAirNeverLands) {
    Transform& tray = game.Spawn("{position: [5, 0]}").GetTransform();
    CuisineObject& dish = *Pools().CuisineObject.GetDefaultObject();
    dish.MoveTo(0, tray, {}, [] { ADD_FAILURE(); });
    game.Step(3);
    // Goes back to the pool in mid-flight, which must cancel both the callback and the move under
    // the tray.
    dish.Restore();
    game.Run(1);
    EXPECT_TRUE(tray.Children().empty());
}

TEST_F(RecipesAndDishes, ABubbleThatIsUpdatedWhileItShrinksStays) {
    ThoughBubble& bubble = *Pools().ThoughBubble.GetDefaultObject();
    bubble.DisableBubble();
    game.Step(3);
    // Comes while the shrinking is under way and must cancel it; otherwise its end would still
    // send the bubble to the pool.
    bubble.UpdateBubble(GetRecipeIcon(Restaurant::kGrilledSardine));
    game.Run(1);
    EXPECT_FALSE(bubble.IsIdle());
    EXPECT_EQ(bubble.GetTransform().LocalScale(), Vec3(1));

    // The counterpart: left undisturbed, the same shrinking does end in the pool.
    bubble.DisableBubble();
    game.Run(1);
    EXPECT_TRUE(bubble.IsIdle());
}

}  // namespace
}  // namespace saltpaw
