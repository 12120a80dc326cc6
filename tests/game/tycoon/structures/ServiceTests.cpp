/*
 * Plays the restaurant's service from the fish in store to the cleaned chair, and checks that
 * fish, dishes, chairs and gold add up at each stage. The first tests follow single steps, with
 * the cat moved between beacons. The busy ones let hired staff work, then leave, dive or quit at
 * shifting moments and compare the new floor with a copy of the save data taken just before. The
 * last ones load saves with values that cannot be right and check what is kept. Gold is mostly
 * compared as the purse plus the piles, since coins move from one to the other.
 */
#include <gmock/gmock.h>

#include <numeric>

#include "engine/render/text/WorldText.h"
#include "framework/data/GetData.h"
#include "game/data/DataManager.h"
#include "game/data/tables/HrDatatable.h"
#include "game/data/tables/RecipeDatatable.h"
#include "game/data/tables/StructureDatatable.h"
#include "game/data/tables/UpgradeDatatable.h"
#include "game/player/PlayerManager.h"
#include "game/shell/assets/FactoryManager.h"
#include "game/shell/phases/PhaseManager.h"
#include "game/tycoon/cooking/CuisineObject.h"
#include "game/tycoon/money/MoneyObjectController.h"
#include "game/tycoon/npc/customer/NpcCustomer.h"
#include "game/tycoon/structures/cooking/StructureCookingTableController.h"
#include "game/tycoon/structures/guest/StructureGuestTableController.h"
#include "game/tycoon/structures/order/StructureOrderTableController.h"
#include "game/tycoon/structures/pickup/StructurePickupTableController.h"
#include "tests/game/tycoon/structures/Restaurant.h"

namespace saltpaw {
namespace {

using R = Restaurant;
using Stove = StructureCookingTableController;
using GuestTable = StructureGuestTableController;

constexpr char kBeacon[] = "Working/Beacon";
constexpr int kCashier = 5000, kServers = 5010, kCleaners = 5020;

const RecipeDatatable& Dish() {
    return GetData<RecipeDatatable>::Find(R::kGrilledSardine);
}

std::vector<int> Dishes(std::size_t count) {
    return std::vector(count, R::kGrilledSardine);
}

int Sardines() {
    return CoreDB().ItemDB.GetItemCount(R::kSardine);
}

/// In the purse and on the piles.
int Wealth(Restaurant& game) {
    int sum = game.Gold();
    // The running sum is the start value of each reduce, so the piles add up: a purse of 10 with
    // piles {30, 5} and {2} gives 47.
    for (const auto& [id, coins] : game.Saved().stackedMoneys) sum = std::reduce(coins.begin(), coins.end(), sum);
    return sum;
}

// Counts coin objects under the structure and not what they are worth.
int CoinsAt(BaseStructureController& structure) {
    return static_cast<int>(structure.Object().GetComponentsInChildren<MoneyObjectController>().size());
}

TEST(Service, OneOrderGoesFromShipToCleanChair) {
    LocalData save = R::SmallSave(0);
    save.itemData.items[R::kSardine] = 1;
    Restaurant game(save);
    auto& table = game.At<GuestTable>(R::kFirstTable);

    game.WalkTo(R::kBoard, kBeacon);
    ASSERT_TRUE(game.RunUntil([] { return Player().CuisineCount() == 1; }));
    EXPECT_EQ(Sardines(), 0);

    game.WalkTo(R::kPickupTable, kBeacon);
    // Twenty seconds pass with a dish ready and nobody at the order table. The dish has to stay,
    // since an order needs someone behind the counter.
    game.Run(20);
    EXPECT_EQ(game.Saved().remainedCuisineIds, Dishes(1)) << "nobody orders at an empty counter";

    game.WalkTo(R::kOrderTable, kBeacon);
    ASSERT_TRUE(game.RunUntil([&] { return table.IsDirtiedChairExist(); }));
    // The dish is eaten and nothing is collected yet, so the price lies at the order table and the
    // tip at the guest table.
    EXPECT_EQ(Wealth(game), Dish().price + Dish().tipValue);

    game.WalkTo(R::kOrderTable, "Working/Coins");
    game.Run(2);
    EXPECT_EQ(game.Gold(), Dish().price);

    game.WalkTo(R::kFirstTable, "Working/Tips");
    game.Run(5);
    EXPECT_EQ(game.Gold(), Dish().price + Dish().tipValue);
    // Purse and wealth are equal only when no pile holds anything more.
    EXPECT_EQ(Wealth(game), game.Gold());
    EXPECT_FALSE(table.IsDirtiedChairExist());
}

TEST(Service, ACustomerWithoutASeatGetsTheFirstChairThatIsCleaned) {
    LocalData save = R::SmallSave(0);
    save.ongoingData.dirtiedTables[R::kFirstTable] = 2;
    save.ongoingData.remainedCuisineIds = Dishes(3);
    save.upgradeData.hrUpgrades[kCashier] = 2;
    Restaurant game(save);
    // The cashier takes the three orders without the cat. Both chairs are dirty, so all three
    // customers end up holding a dish with nowhere to sit.
    ASSERT_TRUE(game.RunUntil([&] { return game.Map().CompletedPickupCustomerCount() == 3; }, 60));

    game.WalkTo(R::kFirstTable, "Working/Tips");
    ASSERT_TRUE(game.RunUntil([&] { return game.At<GuestTable>(R::kFirstTable).DirtiedChairCount() == 1; }));
    // RunUntil stops in the frame in which the first chair is clean. The count must have dropped
    // from 3 to 2 by then, so the seat is given away at once.
    EXPECT_EQ(game.Map().CompletedPickupCustomerCount(), 2);
}

TEST(Service, ACustomerSentToATableWithoutRoomIsReportedBySeatingAndGoesToTheTable) {
    LocalData save = R::SmallSave(0);
    save.ongoingData.dirtiedTables[R::kFirstTable] = 99;
    Restaurant game(save);
    // Takes the warning about the 99 chairs out of the log before the part under test begins.
    game.TakeWarnings();  // More dirty chairs than seats.
    auto& table = game.At<GuestTable>(R::kFirstTable);
    ASSERT_FALSE(table.IsExitEmptyChair());
    NpcCustomer& customer = *Ref(Pools().Npc.GetNpcCustomer());
    customer.Initialize(game.Map());

    // Sends the customer to the table directly, although the check above has shown that it has no
    // empty chair.
    table.OnDepartCustomer(customer);
    EXPECT_THAT(game.TakeErrors(),
                testing::ElementsAre("Structure.GuestTable.CustomerControlSystem : 모든 좌석이 만석이면 이 곳으로 오지 "
                                     "못해야 함. npc = " +
                                         customer.Name(),
                                     "PointData 부족"));
    // Without a seat to walk to, the customer heads for the table's own position.
    EXPECT_EQ(customer.Destination(), table.GetTransform().Position());
}

TEST(Service, AChairTakesItsFullCleaningTime) {
    for (const float seconds : {0.5f, 2.7f, 60.0f}) {
        LocalData save = R::SmallSave(0);
        save.ongoingData.dirtiedTables[R::kFirstTable] = 2;
        Restaurant game(save);
        auto& table = game.At<GuestTable>(R::kFirstTable);

        table.OnStartCleaning(seconds, false);
        // With 2.7 seconds, the count is still 2 after 2.6 and is 1 after 2.8. The second chair
        // would need another full 2.7, so just one may have been cleaned.
        game.Run(seconds - 0.1);
        EXPECT_EQ(table.DirtiedChairCount(), 2) << seconds;
        game.Run(0.2);
        EXPECT_EQ(table.DirtiedChairCount(), 1) << seconds;
    }
}

TEST(Service, TheCatGoesOnToAChairThatTurnsDirtyJustAsItFinishes) {
    LocalData save = R::SmallSave(0);
    save.ongoingData.dirtiedTables[R::kFirstTable] = 1;
    Restaurant game(save);
    auto& table = game.At<GuestTable>(R::kFirstTable);
    // This guest is driven by hand, so that the end of its meal can be placed in a chosen frame.
    NpcCustomer& guest = *Pools().Npc.GetNpcCustomer();
    guest.Initialize(game.Map());
    guest.DoOrder(R::kGrilledSardine);
    table.OnDepartCustomer(guest);
    ASSERT_TRUE(game.RunUntil([&] { return guest.CurrentState() == FsmStateType::CustomerEating; }));

    Player().SetPosition(ToVec3(game.PointOf(R::kFirstTable, "Working/Tips")));
    ASSERT_TRUE(game.RunUntil([&] { return !table.IsDirtiedChairExist(); }));
    // The cat has just finished the only dirty chair and still stands there. The meal ends before
    // another frame runs, so the new dirt appears without the cat entering the place again.
    guest.ChangeState(FsmStateType::NpcIdle);  // Ends its meal.
    ASSERT_TRUE(table.IsDirtiedChairExist());
    EXPECT_TRUE(game.RunUntil([&] { return !table.IsDirtiedChairExist(); }, 5));
}

TEST(Service, TheQueueStaysFullAboveItsLength) {
    Restaurant game(R::SmallSave(0));
    StructureOrderTableController& counter = *game.Map().GetOrderTable();
    ASSERT_TRUE(game.RunUntil([&] { return counter.IsFull(); }));

    NpcCustomer& extra = *Pools().Npc.GetNpcCustomer();
    extra.Initialize(game.Map());
    // Puts one customer more into a queue that is already full. A test for equality with the
    // length would now call it not full.
    counter.OnStartDelivery(extra);
    EXPECT_TRUE(counter.IsFull());
}

TEST(Service, TheCounterSellsEachWaitingDishOnceAndOnlyWhileTheCatStandsBehindIt) {
    LocalData save = R::SmallSave(0);
    save.ongoingData.remainedCuisineIds = Dishes(2);
    Restaurant game(save);
    auto& counter = game.At<StructureOrderTableController>(R::kOrderTable);
    auto& pass = game.At<StructurePickupTableController>(R::kPickupTable);
    // Needs more customers than dishes, so that the number of dishes is what limits the orders.
    ASSERT_TRUE(game.RunUntil([&] { return counter.CustomerCount() >= 3; }, 60));

    game.WalkTo(R::kOrderTable, kBeacon);
    game.Run(10);
    EXPECT_EQ(CoinsAt(counter), 2) << "three wait, but two dishes make two orders";
    EXPECT_EQ(pass.CuisineCount(), 0);

    // The cat leaves before the third dish is put on the pass. Ten seconds with a dish and a
    // customer but no cat must not bring a third coin.
    game.WalkTo(game.Map().PlayerPoint());
    CuisineObject& dish = *Pools().CuisineObject.GetDefaultObject();
    dish.UpdateItem(R::kGrilledSardine);
    pass.AddCuisine(dish);
    game.Run(10);
    EXPECT_EQ(CoinsAt(counter), 2);

    game.WalkTo(R::kOrderTable, kBeacon);
    EXPECT_TRUE(game.RunUntil([&] { return CoinsAt(counter) == 3; }));
}

TEST(CookingTable, TwoStovesNeverSpendTheSameFishAndStopAtAFullStack) {
    LocalData save = R::SmallSave(0);
    save.ongoingData.unlockStructurs.push_back(R::kPan);
    save.itemData.items[R::kSardine] = 1;
    Restaurant game(save);
    const auto cooked = [&] {
        return game.At<Stove>(R::kBoard).CurrentCuisineCount() + game.At<Stove>(R::kPan).CurrentCuisineCount();
    };
    // Both stoves could take the single sardine. Two dishes would mean that it was spent twice.
    game.Run(10);
    EXPECT_EQ(cooked(), 1);

    CoreDB().ItemDB.IncreaseItem(R::kSardine, 99);
    game.Run(60);
    // Fish left after a minute show that the stoves stopped at full stacks instead of using up the
    // store.
    EXPECT_GT(Sardines(), 0);
    // One fish makes one dish, so 1 + 99 fish must still be there as either fish or dishes.
    EXPECT_EQ(cooked() + Sardines(), 100);
}

TEST(CookingTable, ShowsItsPortionsFromTheFirstMomentOfAVisit) {
    LocalData save = R::SmallSave(0);
    save.itemData.items[R::kSardine] = 12;
    Restaurant game(save);
    // Read before any further frame runs, so the text has to be set when the visit begins. Twelve
    // sardines make twelve portions.
    const auto* portions =
        game.At(R::kBoard).GetTransform().Find("Working/Bubble/Portions")->Object().GetComponent<WorldText>();
    EXPECT_TRUE(portions->IsLive());
    EXPECT_EQ(portions->Text(), "12");
}

TEST(CoinPile, PaysTheNewestCoinFirstAndOnlyOnceWhenTheVisitEndsInMidFlight) {
    LocalData save = R::SmallSave(0);
    // The last entry is the newest coin, so 5 goes before 30.
    save.ongoingData.stackedMoneys[R::kOrderTable] = {30, 5};
    Restaurant game(save);
    Player().SetPosition(ToVec3(game.PointOf(R::kOrderTable, "Working/Coins")));
    // Two frames are enough for the first coin to take off but not to land, so the purse is still
    // empty.
    game.Step(2);
    EXPECT_EQ(game.Gold(), 0);

    game.LeaveAndComeBack();
    game.Run(2);
    // The coin in flight counts once: paid twice it would give 10, lost it would give 0. The 30
    // stays on the pile until the cat comes for it.
    EXPECT_EQ(game.Gold(), 5);
    game.WalkTo(R::kOrderTable, "Working/Coins");
    game.Run(2);
    EXPECT_EQ(game.Gold(), 35);
}

TEST(Hatch, StartsOneDiveInEachVisit) {
    Restaurant game(R::SaveWith(0));
    const auto isIn = [](EPhaseType phase) {
        // Returns a function, so the same check can be handed to RunUntil or called on the spot.
        return [phase] { return PhaseManager::Instance()->CurrentPhaseType() == phase; };
    };
    // The second round shows that the hatch works again after a return.
    for (int visit = 0; visit < 2; ++visit) {
        game.WalkTo(game.PointOf(R::kHatch, ".") + Vec2(0.4f, 0));
        ASSERT_TRUE(game.RunUntil(isIn(EPhaseType::Diving)));
        game.Run(2);
        Player().ExitDiving();
        ASSERT_TRUE(game.RunUntil(isIn(EPhaseType::Tycoon)));
        // Three seconds on deck would reveal a hatch that sends the cat straight back into the
        // sea.
        game.Run(3);
        EXPECT_TRUE(isIn(EPhaseType::Tycoon)());
    }
}

// Staff and plenty of fish keep orders, cooking and cleaning going while the cat is elsewhere. The
// floor starts with a queue and dishes, so the first round already has something to lose.
LocalData BusySave() {
    LocalData save = R::FullSave(0);
    save.itemData.items[R::kSardine] = 5000;
    save.ongoingData.waitingCustomerCount = 4;
    save.ongoingData.remainedCuisineIds = Dishes(8);
    save.upgradeData.hrUpgrades = {{kCashier, 2}, {kServers, 3}, {kCleaners, 2}};
    return save;
}

/// How many the cashier served as the restaurant opened: the head of the line, who is at its place at once, when a
/// dish waits for it. Such an order took the dish and left its price on the counter.
int ServedOnEntry(Restaurant& game, const OngoingData& saved) {
    // With 4 saved in the queue and 3 there now, one was served. More than one, or a queue that
    // grew, is an error.
    const int served = saved.waitingCustomerCount - game.Map().GetOrderTable()->CustomerCount();
    EXPECT_THAT(served, testing::AllOf(testing::Ge(0), testing::Le(1)));
    return served;
}

/// The floor shows what was saved, coin for coin and dish for dish, less what was served on entry.
void ExpectBack(Restaurant& game, const OngoingData& saved) {
    const int served = ServedOnEntry(game, saved);
    // The order served on entry has taken a dish from the pass, so 8 saved dishes may come back as
    // 7.
    EXPECT_EQ(game.Map().GetPickupTable()->CuisineCount(), std::ssize(saved.remainedCuisineIds) - served);
    for (const auto& [id, dishes] : saved._cookingTableCuisineIds)
        EXPECT_EQ(game.At<Stove>(id).CurrentCuisineCount(), std::ssize(dishes));
    for (const auto& [id, count] : saved.dirtiedTables) EXPECT_EQ(game.At<GuestTable>(id).DirtiedChairCount(), count);
    // Compares with the present save data and not with the copy, because tips paid on leaving and
    // an order served on entry both add coins.
    for (const auto& [id, coins] : game.Saved().stackedMoneys) EXPECT_EQ(CoinsAt(game.At(id)), std::ssize(coins));
}

/// Lets the service run, and ends with the cat collecting, so that coins are often in the air.
void Serve(Restaurant& game, int round) {
    // Both waits depend on the round, so each visit ends at another moment: round 0 runs 3 seconds
    // and no extra frames, round 5 runs 9.85 seconds and 15 frames after the walk.
    game.Run(3 + 1.37 * round);
    game.WalkTo(game.PointOf(R::kOrderTable, "Working/Coins") + Vec2(0, 0.8f));
    game.Step(3 * round);
}

TEST(BusyService, LeavingAtAnyMomentNeitherLosesNorDoublesGold) {
    Restaurant game(BusySave());
    int tipsPaidEarly = 0;
    for (int round = 0; round < 12; ++round) {
        SCOPED_TRACE(round);
        Serve(game, round);
        const int before = Wealth(game);
        // A copy, because the live data changes as soon as the visit ends.
        const OngoingData saved = game.Saved();
        // A customer at the table has not left its tip yet, and leaving the restaurant pays it
        // early. With two seated and one served on entry, the wealth grows by two tips and one
        // price.
        int seated = 0;
        for (const auto* table : game.Map().Object().GetComponentsInChildren<GuestTable>())
            seated += table->UsingChairCount();

        game.LeaveAndComeBack();
        EXPECT_EQ(Wealth(game), before + seated * Dish().tipValue + ServedOnEntry(game, saved) * Dish().price);
        ExpectBack(game, saved);
        tipsPaidEarly += seated;
    }
    // Guards against a run in which nobody was seated, since the early tips would then never have
    // been tested.
    EXPECT_GT(tipsPaidEarly, 0);
}

TEST(BusyService, ADiveThroughTheHatchBringsBackAllThatWasSaved) {
    // The handlers below hold references to these variables, so they are declared before the game
    // and outlive it.
    int owed = 0;
    int returns = 0;
    OngoingData saved;
    Restaurant game(BusySave());
    PhaseBase& deck = *PhaseManager::Instance()->GetPhase(EPhaseType::Tycoon);
    PhaseBase& sea = *PhaseManager::Instance()->GetPhase(EPhaseType::Diving);
    // Taken in the event and not before the dive, because the service goes on while the cat walks
    // to the hatch.
    deck.OnLeaveEvent += [&] {
        owed = Wealth(game);
        saved = game.Saved();
        for (const auto* table : game.Map().Object().GetComponentsInChildren<GuestTable>())
            owed += table->UsingChairCount() * Dish().tipValue;
    };
    // Gold found during the dive belongs to the expected sum as well.
    sea.OnLeaveEvent += [&] { owed += CoreDB().DivingGainItemDB.GetItemCount(ItemDatabase::GOLD_COIN); };
    // Checks at the moment of entry, before further service can move dishes or coins.
    deck.OnEnterEvent += [&] {
        EXPECT_EQ(Wealth(game), owed + ServedOnEntry(game, saved) * Dish().price);
        ExpectBack(game, saved);
        ++returns;
    };
    for (int round = 0; round < 10; ++round) {
        SCOPED_TRACE(round);
        Serve(game, round);
        game.DiveAndSurface();
    }
    // The checks sit in a handler, so this count proves that they ran after each of the ten dives.
    EXPECT_EQ(returns, 10);
}

TEST(BusyService, QuittingAtAnyMomentNeitherLosesNorDoublesGold) {
    const TempFolder folder;
    std::optional<Restaurant> game(std::in_place, BusySave(), folder.Path());
    for (int round = 0; round < 8; ++round) {
        SCOPED_TRACE(round);
        Serve(*game, round);
        const int before = Wealth(*game);
        const OngoingData saved = game->Saved();

        // Destroys the running game first and then starts a new one from the folder, which is why
        // the numbers were copied beforehand. Unlike leaving for a dive, quitting adds no early
        // tips to the expected sum.
        game.emplace(folder.Path());
        EXPECT_EQ(Wealth(*game), before + ServedOnEntry(*game, saved) * Dish().price);
        ExpectBack(*game, saved);
    }
    EXPECT_GT(game->Gold(), 0);
}

// Mixes valid entries with unknown ids, duplicates, negative numbers and huge ones. The valid
// entries must survive, and each number must end at the nearest end of its range.
TEST(ImpossibleSave, LosesItsUnknownIdsAndHasItsNumbersBroughtIntoRange) {
    constexpr int kUnknown = 987654, kHuge = 2'000'000'000;
    LocalData save = R::SmallSave(123);
    save.itemData.items[R::kSardine] = -5;
    save.itemData.items[kUnknown] = 1;
    save.recipeData.unlockedRecipeIds = {kUnknown, R::kGrilledSardine, R::kGrilledSardine};
    save.upgradeData.hrUpgrades = {{kServers, kHuge}, {kCleaners, -1}, {kUnknown, 3}};
    save.upgradeData.upgradeLevels = {{StatusType::MaxHp, kHuge}, {StatusType::AttackPower, -1}};
    OngoingData& floor = save.ongoingData;
    floor.unlockStructurs.push_back(kUnknown);
    floor.structureRemainedUnlockCost = {{R::kSecondTable, kHuge}, {R::kGearStall, -1}};
    floor.waitingCustomerCount = -3;
    floor.dirtiedTables[R::kFirstTable] = -2;
    floor.remainedCuisineIds = {kUnknown, R::kGrilledSardine};
    floor._cookingTableCuisineIds[R::kBoard] = {R::kGrilledSardine, kUnknown};
    floor.stackedMoneys = {{R::kOrderTable, {-9, 7}}, {kUnknown, {50}}};
    Restaurant game(save);

    EXPECT_THAT(game.TakeWarnings(), testing::Contains(testing::HasSubstr("The save held impossible")));
    // Of the piles {-9, 7} and the 50 at an unknown structure, only the 7 is left. Added to the
    // 123 in the purse, that makes 130.
    EXPECT_EQ(Wealth(game), 123 + 7);
    EXPECT_EQ(Sardines(), 0);
    EXPECT_EQ(CoreDB().ItemDB.GetItemCount(kUnknown), 0);
    EXPECT_THAT(CoreDB().RecipeDB.GetUnlockedRecipeIds(), testing::ElementsAre(R::kGrilledSardine));

    auto& levels = CoreDB().UpgradeDB;
    // The row for MaxHp names the group of cost rows that limits its level.
    const auto& health = *std::ranges::find(GetData<UpgradeInfoDatatable>::FindAll(), StatusType::MaxHp,
                                            &UpgradeInfoDatatable::statusType);
    EXPECT_EQ(levels.GetHrUpgradesLevel(kServers), GetData<HrBuyDatatable>::Find(kServers).maxLevel);
    EXPECT_EQ(levels.GetHrUpgradesLevel(kCleaners), 1);
    // Levels start at 1 and each cost row buys one more, so a group of n rows ends at level n + 1.
    EXPECT_EQ(levels.GetUpgradeLevel(StatusType::MaxHp),
              1 + std::ssize(GetData<UpgradeCostDatatable>::FindGroup(health.upgradeCostId)));
    EXPECT_EQ(levels.GetUpgradeLevel(StatusType::AttackPower), 1);

    EXPECT_THAT(game.Saved().unlockStructurs, testing::Not(testing::Contains(kUnknown)));
    // The debt stays between nothing and the full price: two billion becomes the cost of the
    // table, and -1 becomes 0.
    EXPECT_EQ(CoreDB().OngoingDB.GetRemainedUnlockCost(R::kSecondTable),
              GetData<StructureDatatable>::Find(R::kSecondTable).unlockCost);
    EXPECT_EQ(CoreDB().OngoingDB.GetRemainedUnlockCost(R::kGearStall), 0);
    EXPECT_EQ(game.Saved().remainedCuisineIds, Dishes(1));
    EXPECT_EQ(game.At<Stove>(R::kBoard).CurrentCuisineCount(), 1);
    // Here the save data after the repair is compared with the floor itself, so the two must
    // agree.
    ExpectBack(game, game.Saved());
    game.Run(10);
}

TEST(ImpossibleSave, KeepsWhatThereArePlacesForAndPlaysOn) {
    LocalData save = R::SmallSave(123);
    save.ongoingData.waitingCustomerCount = 2'000'000'000;
    save.ongoingData.dirtiedTables[R::kFirstTable] = 99;
    save.ongoingData.remainedCuisineIds = Dishes(500);
    save.ongoingData._cookingTableCuisineIds[R::kBoard] = Dishes(500);
    Restaurant game(save);

    // One warning for each oversized entry: the queue, the dirty chairs, the dishes on the pass
    // and those on the board.
    EXPECT_THAT(game.TakeWarnings(), testing::Contains(testing::HasSubstr("The save held")).Times(4));
    EXPECT_EQ(game.Gold(), 123);
    // The excess is cut down to the number of places and not to zero, so queue and pass both start
    // full.
    EXPECT_TRUE(game.Map().GetOrderTable()->IsFull());
    EXPECT_FALSE(game.Map().GetPickupTable()->IsInputable());
    ExpectBack(game, game.Saved());

    game.WalkTo(R::kOrderTable, kBeacon);
    game.Run(2);
    game.WalkTo(R::kFirstTable, "Working/Tips");
    // The purse has to pass the price of two dishes within a minute, which takes a service that
    // still runs from such a crowded start.
    EXPECT_TRUE(game.RunUntil([&] { return game.Gold() > 123 + 2 * Dish().price; }, 60));
}

}  // namespace
}  // namespace saltpaw
