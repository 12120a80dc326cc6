/*
 * Checks how the cat buys structures by standing on their pads, and which pads are on sale or
 * marked by an arrow. Each restaurant test boots the real game from a prepared save, walks the cat
 * to a pad and lets frames run until the gold or the lock changes. The helpers read live objects
 * in the map and turn them into lists of structure ids in table order, so that two lists can be
 * compared directly. The later tests buy one structure after another and follow what each purchase
 * puts on sale.
 */
#include <gmock/gmock.h>

#include "engine/render/text/WorldText.h"
#include "engine/scene/World.h"
#include "framework/data/GetData.h"
#include "game/data/DataManager.h"
#include "game/data/tables/StructureDatatable.h"
#include "game/player/PlayerManager.h"
#include "game/tycoon/money/UnlockTriggerController.h"
#include "game/view/markers/PointerArrowController.h"
#include "tests/game/tycoon/structures/Restaurant.h"

namespace saltpaw {
namespace {

using R = Restaurant;
using testing::ElementsAre;

constexpr char kPad[] = "Locked/Pad";

int CostOf(int structureId) {
    return GetData<StructureDatatable>::Find(structureId).unlockCost;
}

// Walks the table rather than the map, so the ids come out in table order and ElementsAre can rely
// on it. A structure without a pad, or with a pad that is not live, is left out.
std::vector<int> OnSale(Restaurant& game) {
    std::vector<int> ids;
    for (const StructureDatatable& row : GetData<StructureDatatable>::FindAll()) {
        const UnlockTriggerController* pad = game.At(row.ID).PayPad();
        if (pad && pad->IsLive()) ids.push_back(row.ID);
    }
    return ids;
}

/// The structures whose pads have an arrow over them.
std::vector<int> WithArrows(Restaurant& game) {
    std::vector<Vec2> arrows;
    for (const PointerArrowController* arrow : World::Current().FindAll<PointerArrowController>()) {
        if (!arrow->IsIdle()) arrows.push_back(arrow->GetTransform().Position2D());
    }
    std::vector<int> ids;
    for (const StructureDatatable& row : GetData<StructureDatatable>::FindAll()) {
        const UnlockTriggerController* pad = game.At(row.ID).PayPad();
        // An arrow belongs to a pad when it is less than 0.01 from it on the ground plane. A
        // structure without a pad matches no arrow.
        const auto isOver = [&](Vec2 arrow) {
            return pad && Distance(arrow, pad->GetTransform().Position2D()) < 0.01f;
        };
        if (std::ranges::any_of(arrows, isOver)) ids.push_back(row.ID);
    }
    return ids;
}

std::string PriceShown(Restaurant& game, int structureId) {
    return game.At(structureId).GetTransform().Find("Locked/Pad/Price")->Object().GetComponent<WorldText>()->Text();
}

// Seven coins go into the pan's pad, so it still asks for its cost less 7. The purse is then given
// the full cost before the restart; paying the rest must leave exactly 7. A forgotten instalment
// would leave 0.
TEST(PayPad, APartPaymentIsRememberedAcrossAVisitAndARestart) {
    // Declared before both games so that it outlives them. The inner block closes the first game
    // before the second one reads the same folder.
    const TempFolder folder;
    {
        Restaurant game(R::SmallSave(7), folder.Path());
        game.WalkTo(R::kPan, kPad);
        game.Run(3);
        EXPECT_EQ(game.Gold(), 0);
        EXPECT_EQ(PriceShown(game, R::kPan), std::to_string(CostOf(R::kPan) - 7));

        game.LeaveAndComeBack();
        EXPECT_EQ(PriceShown(game, R::kPan), std::to_string(CostOf(R::kPan) - 7));
        CoreDB().ItemDB.IncreaseItem(ItemDatabase::GOLD_COIN, CostOf(R::kPan));
    }
    Restaurant game(folder.Path());
    EXPECT_EQ(PriceShown(game, R::kPan), std::to_string(CostOf(R::kPan) - 7));
    game.WalkTo(R::kPan, kPad);
    EXPECT_TRUE(game.RunUntil([&] { return !game.At(R::kPan).IsLocked(); }));
    game.Run(1);
    EXPECT_EQ(game.Gold(), 7);
}

// Covers two ways to touch a pad without choosing to pay: crossing it from 1.6 above to 1.6 below
// without a stop, and being placed on it by a change of position. Neither may cost a coin, even
// after two seconds on the spot.
TEST(PayPad, TakesNothingFromACatThatWalksOverItOrFindsItUnderItsFeet) {
    Restaurant game(R::SmallSave(500));
    const Vec2 pad = game.PointOf(R::kSecondTable, kPad);
    game.WalkTo(pad + Vec2(0, 1.6f));
    game.WalkTo(pad - Vec2(0, 1.6f));
    game.Run(1);
    Player().SetPosition(ToVec3(pad));
    game.Run(2);
    EXPECT_EQ(game.Gold(), 500);
}

TEST(PayPad, WhatItSellsServesTheCatThatIsStillStandingThere) {
    LocalData save = R::SaveWith(100, {R::kOrderTable, R::kFirstTable, R::kKitchen, R::kBoard});
    save.itemData.items[R::kSardine] = 1;
    Restaurant game(save);
    // The save owns these two without the pickup table, so the test switches them on itself
    // instead of relying on the map to have done so.
    for (const int id : {R::kFirstTable, R::kKitchen}) game.At(id).Object().SetActive(true);
    game.WalkTo(R::kBoard, "Working/Beacon");
    ASSERT_TRUE(game.RunUntil([] { return Player().CuisineCount() == 1; }));

    // The shipped pads lie clear of their beacons; this one is moved into it.
    Transform& pad = *game.At(R::kPickupTable).GetTransform().Find(kPad);
    pad.SetPosition2D(game.PointOf(R::kPickupTable, "Working/Beacon"));
    game.WalkTo(R::kPickupTable, kPad);
    ASSERT_TRUE(game.RunUntil([&] { return !game.At(R::kPickupTable).IsLocked(); }));
    game.Run(2);
    // The cat has not moved since the purchase, so the dish can only reach the new counter if the
    // beacon notices someone who was already inside it.
    EXPECT_THAT(game.Saved().remainedCuisineIds, ElementsAre(R::kGrilledSardine));
}

// A second body shares the pad with the cat and is switched off halfway through the payment. Its
// departure must not be taken for the cat's.
TEST(PayPad, GoesOnWhenSomebodyElseLeavesIt) {
    Restaurant game(R::SmallSave(500));
    SceneObject& passerBy = game.Spawn("components: {Body2D: {}, CircleCollider2D: {radius: 0.3}}");
    passerBy.GetTransform().SetPosition2D(game.PointOf(R::kPan, kPad));
    game.WalkTo(R::kPan, kPad);
    ASSERT_TRUE(game.RunUntil([&] { return game.Gold() < 500; }));
    // Makes sure that the payment is under way but not finished; otherwise the passer-by would
    // leave too late to matter.
    ASSERT_TRUE(game.At(R::kPan).IsLocked());

    passerBy.SetActive(false);
    EXPECT_TRUE(game.RunUntil([&] { return !game.At(R::kPan).IsLocked(); }));
}

TEST(PayPad, AnArrowStandsOverEachVisiblePadThatTheCatCouldPayInFull) {
    Restaurant game(R::SmallSave(0));
    EXPECT_THAT(WithArrows(game), testing::IsEmpty());
    CoreDB().ItemDB.IncreaseItem(ItemDatabase::GOLD_COIN, CostOf(R::kPan));
    std::vector<int> affordable = OnSale(game);
    // The purse holds exactly the pan's cost, so what remains is each pad on sale that costs no
    // more than the pan.
    std::erase_if(affordable, [](int id) { return CostOf(id) > CostOf(R::kPan); });
    ASSERT_THAT(affordable, testing::Contains(R::kPan));
    EXPECT_EQ(WithArrows(game), affordable);
    CoreDB().ItemDB.IncreaseItem(ItemDatabase::GOLD_COIN, 1'000'000);
    EXPECT_EQ(WithArrows(game), OnSale(game)) << "a hidden pad has none";
    CoreDB().ItemDB.DecreaseItem(ItemDatabase::GOLD_COIN, 1'000'000);
    EXPECT_EQ(WithArrows(game), affordable);

    game.WalkTo(R::kPan, kPad);
    bool keptItsArrow = true;
    ASSERT_TRUE(game.RunUntil([&] {
        if (!game.At(R::kPan).IsLocked()) return true;
        // Gold and debt fall by the same amount: after 10 coins of a cost C, the purse holds C -
        // 10 and the pad asks for C - 10, so the arrow has to stay. The lock is tested first
        // because a sold pad has no arrow to count.
        keptItsArrow = keptItsArrow && std::ranges::count(WithArrows(game), R::kPan) == 1;
        return false;
    }));
    EXPECT_TRUE(keptItsArrow) << "what is owed falls with what is owned";
    EXPECT_EQ(game.Gold(), 0);
    EXPECT_THAT(WithArrows(game), testing::IsEmpty());

    CoreDB().ItemDB.IncreaseItem(ItemDatabase::GOLD_COIN, 1'000'000);
    EXPECT_THAT(OnSale(game), testing::Contains(R::kFryer));
    EXPECT_EQ(WithArrows(game), OnSale(game));
}

// The expected amounts are 1.5 to the power of the index, rounded down: index 5 gives 7.59 and so
// 7, index 10 gives 57.67 and so 57. Index 500 is far beyond an int and must stop at its maximum
// instead of overflowing.
TEST(PayPad, InstalmentsGrowUpToTheLargestNumber) {
    const TestApp app;
    const UnlockTriggerController pad;
    std::vector<int> amounts;
    for (const int index : {1, 2, 3, 4, 5, 10, 500}) amounts.push_back(pad.CalculateTickAmount(index));
    EXPECT_THAT(amounts, ElementsAre(1, 2, 3, 5, 7, 57, std::numeric_limits<int>::max()));
}

TEST(UnlockChain, AKitchenSellsItsStovesOneAfterTheOther) {
    Restaurant game(R::SaveWith(1000, {R::kOrderTable, R::kPickupTable, R::kFirstTable}));
    const auto buy = [&](int id) {
        game.WalkTo(id, kPad);
        EXPECT_TRUE(game.RunUntil([&] { return !game.At(id).IsLocked(); }));
    };
    EXPECT_THAT(OnSale(game), ElementsAre(R::kKitchen));
    buy(R::kKitchen);
    // The board comes with the kitchen and has no price of its own, which is why the final sum
    // subtracts just the kitchen and the pan.
    EXPECT_FALSE(game.At(R::kBoard).IsLocked());
    EXPECT_THAT(OnSale(game), ElementsAre(R::kPan, R::kSecondTable, R::kGearStall));
    buy(R::kPan);
    EXPECT_THAT(OnSale(game), ElementsAre(R::kFryer, R::kSecondTable, R::kGearStall));
    EXPECT_EQ(game.Gold(), 1000 - CostOf(R::kKitchen) - CostOf(R::kPan));
}

TEST(UnlockChain, TheWholeRestaurantCanBeBoughtOnFoot) {
    Restaurant game(R::SaveWith(1'000'000));
    EXPECT_THAT(OnSale(game), ElementsAre(R::kOrderTable));

    int spent = 0;
    // The list is read anew after each purchase, because a purchase can put further pads on sale.
    // The loop ends when nothing is left to buy.
    for (auto ids = OnSale(game); !ids.empty(); ids = OnSale(game)) {
        const int id = ids.front();
        game.WalkTo(id, kPad);
        ASSERT_TRUE(game.RunUntil([&] { return !game.At(id).IsLocked(); })) << id;
        game.Run(0.5);
        spent += CostOf(id);
    }
    // Counts each row of the table, including those that open along with another, such as the
    // board. A structure that no chain of purchases reaches would make the numbers differ.
    EXPECT_EQ(game.Saved().unlockStructurs.size(), GetData<StructureDatatable>::FindAll().size());
    EXPECT_EQ(game.Gold(), 1'000'000 - spent);
}

}  // namespace
}  // namespace saltpaw
