/*
 * Checks the hired cats: their stats, how servers, cleaners and fishers work, and how they fall
 * asleep and are woken by the player. A test hires them through offer levels in the save, where
 * level 2 of a kind means one cat, or through Buy while the game runs. Time then passes in the
 * simulated restaurant and the cats' states, loads and places are compared with the data tables.
 * The last test plays a full restaurant for half an hour of game time, with StuckCatWatch looking
 * out for cats that no longer get anywhere.
 */
#include <gmock/gmock.h>

#include "engine/navigation/NavAgent.h"
#include "engine/scene/World.h"
#include "game/data/DataManager.h"
#include "game/data/tables/HrDatatable.h"
#include "game/data/tables/RecipeDatatable.h"
#include "game/diving/creatures/EnemyController.h"
#include "game/diving/pickups/GatheringObject.h"
#include "game/player/PlayerManager.h"
#include "game/shell/assets/FactoryManager.h"
#include "game/tycoon/npc/customer/NpcCustomer.h"
#include "game/tycoon/popups/boxes/SleepyItemBox.h"
#include "game/tycoon/structures/guest/StructureGuestTableController.h"
#include "game/tycoon/structures/pickup/StructurePickupTableController.h"
#include "game/view/cat/CatCharacter.h"
#include "tests/game/tycoon/structures/Restaurant.h"

namespace saltpaw {
namespace {

using R = Restaurant;
using enum FsmStateType;

constexpr int kCashier = 5000, kServers = 5010, kCleaners = 5020, kFishers = 5030;
constexpr int kSeaweed = 1100, kSeaweedSalad = 2002;

template <class T>
std::vector<T*> All(Search search = Search::Active) {
    return World::Current().FindAll<T>(search);
}

float StatAt(int statId, int level) {
    const HrBuyDatatable& offer = GetData<HrBuyDatatable>::Find(statId);
    return offer.baseValue + offer.levelValue * static_cast<float>(level - 1);
}

// The tests treat this as the length of a shift: a job that ends later than this sends the cat to
// sleep.
float Cooldown() {
    return CommonConfigContainer<float>::GetValue(AllString::NpcSleepCooldown);
}

// The save is changed before the notice goes out, so whoever reacts to it finds the new level.
void Buy(int offerId) {
    CoreDB().UpgradeDB.HrUpgrades(offerId);
    EventSystem::Notice(ObserveEventType::OnUpgradeHr, UpgradeHrData(offerId));
}

int SleepyButtons() {
    return static_cast<int>(All<SleepyItemBox>().size());
}

// Replaces the levels as a whole, so offers of the given save that aren't named here are gone.
LocalData With(LocalData save, OrderedMap<int, int> offerLevels) {
    save.upgradeData.hrUpgrades = std::move(offerLevels);
    return save;
}

TEST(Staff, StatsFollowTheSaveWheneverACatIsHired) {
    Restaurant game(With(R::SaveWith(0), {{kCleaners, 2}, {NpcCleaner::kSpeedStat, 3}}));
    // Bought between the two hirings: the first cleaner has to pick it up from the notice, the
    // second when it is hired.
    Buy(NpcCleaner::kCleaningTimeStat);
    Buy(kCleaners);
    // A notice without a new level. The speed must be worked out from the save again, not raised
    // once more, so level 3 is still expected below.
    EventSystem::Notice(ObserveEventType::OnUpgradeHr, UpgradeHrData(NpcCleaner::kSpeedStat));

    ASSERT_EQ(All<NpcCleaner>().size(), 2u);
    for (const NpcCleaner* cleaner : All<NpcCleaner>()) {
        EXPECT_FLOAT_EQ(cleaner->Agent().speed, StatAt(NpcCleaner::kSpeedStat, 3));
        EXPECT_FLOAT_EQ(cleaner->CleaningTime(), StatAt(NpcCleaner::kCleaningTimeStat, 2));
    }
}

TEST(Staff, AServerCarriesAFullTrayAtATimeAndKeepsItOverADive) {
    LocalData save = With(R::SmallSave(0), {{kServers, 2}});
    save.ongoingData._cookingTableCuisineIds[R::kBoard] = std::vector(4, R::kGrilledSardine);
    Restaurant game(save);
    const int tray = static_cast<int>(StatAt(NpcServer::kTrayStat, 1));
    // Four dishes must not fit on one tray, or the test would say nothing about the limit.
    ASSERT_LT(tray, 4);

    const auto load = [] { return All<NpcServer>().at(0)->GetCuisineCount(); };
    ASSERT_TRUE(game.RunUntil([&] { return load() == tray; }));
    // Leaves at the moment when the tray is full, so its load has to survive the dive.
    game.LeaveAndComeBack();
    int most = 0;
    // The load is sampled at each check, so a tray that is overfilled for a moment shows up in the
    // maximum. Reaching four dishes on the pass proves that none was lost.
    EXPECT_TRUE(game.RunUntil([&] {
        most = std::max(most, load());
        return game.Saved().remainedCuisineIds.size() == 4;
    }));
    EXPECT_EQ(most, tray);
}

TEST(Staff, CatsThatDozeOffTogetherSleepInCornersOfTheirOwn) {
    // Four servers and three cleaners, as level 1 of a kind hires nobody.
    Restaurant game(With(R::SaveWith(0), {{kServers, 5}, {kCleaners, 4}}));
    std::vector<NpcCat*> cats;
    for (NpcCat* cat : All<NpcServer>()) cats.push_back(cat);
    for (NpcCat* cat : All<NpcCleaner>()) cats.push_back(cat);
    ASSERT_GT(cats.size(), 6u);
    std::vector<Vec2> rugs;
    // The sleeping corners are the points of the map whose names begin with "Nap".
    for (const Transform* point : Ref(game.Map().GetTransform().Find("Points"))->Children()) {
        if (point->Name().starts_with("Nap")) rugs.push_back(point->Position2D());
    }
    // The first round sends two cats to sleep, and each needs a corner of its own.
    ASSERT_GE(rugs.size(), 2u);
    game.WalkTo({3, -8});  // A sleeper that the cat passes wakes up.

    // A random choice of corner would put two in one corner now and then. Told to sleep again, each looks anew; with
    // more sleepers than corners, the rest doze off where they stand, on none of the rugs.
    for (const std::size_t sleepers : {std::size_t{2}, cats.size()}) {
        for (int night = 0; night < 3; ++night) {
            SCOPED_TRACE(fmt::format("{} sleepers, night {}", sleepers, night));
            // From the second night on, these cats are told to sleep while they are asleep
            // already, which makes them look for a corner again.
            for (std::size_t i = 0; i < sleepers; ++i) cats[i]->GotoSleep();
            ASSERT_TRUE(game.RunUntil(
                [&] {
                    return std::all_of(cats.begin(), cats.begin() + static_cast<std::ptrdiff_t>(sleepers),
                                       [](const NpcCat* cat) { return cat->CurrentState() == NpcSleep; });
                },
                60));
            for (std::size_t i = 0; i < sleepers; ++i) {
                const Vec2 at = cats[i]->GetTransform().Position2D();
                for (std::size_t j = 0; j < i; ++j)
                    EXPECT_GT(Distance(at, cats[j]->GetTransform().Position2D()), 1.5f) << i << " and " << j;
                // Counts the rugs that a cat touches, taking a rug as 2 to either side and 0.8 up
                // and down. A cat 1.5 to the side of a rug's centre touches it but is more than
                // 0.3 away, so it fails as lying on the edge.
                const int rugsUnder = static_cast<int>(std::ranges::count_if(
                    rugs, [&](Vec2 rug) { return std::abs(at.x - rug.x) < 2 && std::abs(at.y - rug.y) < 0.8f; }));
                EXPECT_LE(rugsUnder, 1) << i;
                if (rugsUnder == 1) {
                    EXPECT_TRUE(std::ranges::any_of(rugs, [&](Vec2 rug) { return Distance(at, rug) < 0.3f; }))
                        << i << " lies on the edge of a rug";
                }
            }
        }
    }
}

TEST(Staff, ACleanerSleepsAfterAJobPastItsShiftUntilThePlayerComesBy) {
    // Level 1 for servers means none, so the player has to carry the dishes, and the test decides
    // when a guest is served.
    LocalData save = With(R::SmallSave(0), {{kCashier, 2}, {kCleaners, 2}, {kServers, 1}});
    save.ongoingData.dirtiedTables[R::kFirstTable] = 2;
    Restaurant game(save);
    const auto& table = game.At<StructureGuestTableController>(R::kFirstTable);
    const NpcCleaner& cleaner = *All<NpcCleaner>().at(0);
    // One sardine allows one dish, so one chair gets dirty per call. The five seconds at the board
    // are for the cooking, and the forty at the pass for the order, the meal and any cleaning.
    const auto serveOneGuest = [&] {
        CoreDB().ItemDB.IncreaseItem(R::kSardine, 1);
        game.WalkTo(R::kBoard, "Working/Beacon");
        game.Run(5);
        game.WalkTo(R::kPickupTable, "Working/Beacon");
        game.Run(40);
    };

    // The two dirty chairs are cleaned early in the shift. After that the cat has no job whose end
    // could send it to sleep, however long it waits.
    game.Run(Cooldown() + 10);
    EXPECT_EQ(table.DirtiedChairCount(), 0);
    EXPECT_EQ(cleaner.CurrentState(), NpcIdle) << "an idle cat stays awake";

    // This job ends after the shift is over, so now the cat does go to sleep and shows its button.
    serveOneGuest();
    EXPECT_EQ(table.DirtiedChairCount(), 0);
    EXPECT_EQ(cleaner.CurrentState(), NpcSleep);
    EXPECT_EQ(SleepyButtons(), 1);

    serveOneGuest();
    EXPECT_EQ(table.DirtiedChairCount(), 1) << "a sleeper gets no work";

    // Walking up to the sleeper is enough to wake it. It then cleans the chair that was left, and
    // stays awake because its shift has started again.
    game.WalkTo(cleaner.GetTransform().Position2D());
    EXPECT_EQ(SleepyButtons(), 0);
    game.Run(40);
    EXPECT_EQ(table.DirtiedChairCount(), 0);
    EXPECT_EQ(cleaner.CurrentState(), NpcIdle) << "waking began a new shift";
}

/// One fisher, whose bucket has filled up while the player was elsewhere.
class Fishing : public testing::Test {
protected:
    // Looked up at each call, so that no test holds on to a fisher across a dive.
    NpcFisher& Fisher() { return *All<NpcFisher>().at(0); }
    int Bucket() { return static_cast<int>(StatAt(NpcFisher::kBucketStat, 1)); }
    // Returns as soon as the bucket is full, and fails if that takes longer than one shift.
    bool FillBucket() {
        return game.RunUntil([&] { return Fisher().CatchCount() == Bucket(); }, Cooldown());
    }
    void Visit() { game.WalkTo(Fisher().GetTransform().Position2D()); }
    void GoAway() { game.WalkTo(game.Map().PlayerPoint()); }
    bool HoldsRod() { return Fisher().Model().Find("Rod")->Object().IsActive(); }

    /// It starts again when its catch is taken, and that is its last job.
    void SendToSleep() {
        // The first wait fills the bucket and uses up the shift. The visit takes the catch and so
        // starts one more job; the player must then go away, as staying close would wake the cat.
        // That job ends past the shift, and the cat falls asleep.
        game.Run(Cooldown());
        Visit();
        GoAway();
        game.Run(Fisher().FishingDuration() + 5);
    }

    Restaurant game{With(R::SaveWith(0), {{kFishers, 2}})};
};

TEST_F(Fishing, EveryCatchFliesToTheCatAndIsCountedOnLanding) {
    // The two catches fly as different types, an enemy and a gathering object, so each case brings
    // its own way to count them.
    const struct {
        int recipe, item;
        std::function<std::size_t()> inTheAir;
    } cases[] = {{R::kGrilledSardine, R::kSardine, [] { return All<EnemyController>().size(); }},
                 {kSeaweedSalad, kSeaweed, [] { return All<GatheringObject>().size(); }}};

    for (const auto& [recipe, item, inTheAir] : cases) {
        SCOPED_TRACE(item);
        game.LeaveAndComeBack();
        // With a single recipe unlocked, the fisher is left with that recipe's ingredient to
        // catch, so the whole bucket can be expected as one item.
        CoreDB().RecipeDB.GetUnlockedRecipeIds() = {recipe};
        ASSERT_TRUE(FillBucket());
        // A full bucket must leave the fisher idle, with the catch still waiting for the player.
        game.Run(30);
        EXPECT_EQ(Fisher().CurrentState(), NpcIdle);

        std::size_t mostInTheAir = 0;
        // Serves as a probe that runs along with the game, because the flying catch comes and goes
        // within the three seconds. It holds references to locals of this pass, so it is killed
        // before they go out of scope.
        const Tween watch = Tween::Value(0, 1, 100, [&](int) { mostInTheAir = std::max(mostInTheAir, inTheAir()); });
        Visit();
        game.Run(3);
        watch.Kill();
        EXPECT_GT(mostInTheAir, 0u);
        EXPECT_EQ(inTheAir(), 0u);
        // Nothing may be lost on the way: the stock holds the whole bucket, and the emptied fisher
        // is at work again.
        EXPECT_EQ(CoreDB().ItemDB.GetItemCount(item), Bucket());
        EXPECT_EQ(Fisher().CatchCount(), 0);
        EXPECT_EQ(Fisher().CurrentState(), FisherFishing);
    }
}

TEST_F(Fishing, AFisherThatThePlayerSetGoingIsNoLongerIdleAndSleepsInPeace) {
    SendToSleep();
    EXPECT_EQ(Fisher().CurrentState(), NpcSleep);
    EXPECT_FALSE(HoldsRod());
}

TEST_F(Fishing, ASleeperWakesUpProperlyBeforeItFishesAgain) {
    SendToSleep();
    const Vec3 away = Player().GetPositionVec3();
    // Comes near, leaves and comes near again while the cat is waking up. At 0.25, 0.5 and 0.75
    // seconds it must still be waking: coming back may not cut that short. Half a second later it
    // has to be fishing.
    for (const Vec3& place : {Fisher().GetTransform().Position(), away, Fisher().GetTransform().Position()}) {
        Player().SetPosition(place);
        game.Run(0.25);
        EXPECT_EQ(Fisher().CurrentState(), NpcAwake);
    }
    game.Run(0.5);
    EXPECT_EQ(Fisher().CurrentState(), FisherFishing);
    EXPECT_TRUE(HoldsRod());
}

TEST_F(Fishing, ASleeperIsBackAtWorkAfterADiveWithItsRodAndItsCatch) {
    SendToSleep();
    game.LeaveAndComeBack();
    EXPECT_EQ(Fisher().CurrentState(), FisherFishing);
    // The one catch of the job before its sleep, which the dive must not lose.
    EXPECT_EQ(Fisher().CatchCount(), 1);
    EXPECT_TRUE(HoldsRod());
    EXPECT_EQ(SleepyButtons(), 0);
}

/// Fails the test for a cat that stays in one place and one state for longer than anything takes.
class StuckCatWatch {
public:
    // Renews a cat's record whenever it has moved, changed state or has reason to rest, and fails
    // once a record is 150 seconds old. Looks must therefore come much closer together than that,
    // or a cat could be back in the same place and state by chance. The assertion leaves only this
    // function, so the caller has to check for the failure itself.
    void Look() {
        for (const NpcCat* cat : All<NpcCat>()) {
            Sighting& last = _sightings[cat];
            const Vec3 position = cat->GetTransform().Position();
            if (IsAtRest(*cat) || last.position != position || last.state != cat->CurrentState()) {
                last = {position, cat->CurrentState(), Time::Now()};
            }
            ASSERT_LT(Time::Now() - last.since, kPatience) << cat->Name() << " in " << EnumName(last.state);
        }
    }

private:
    static constexpr double kPatience = 150;

    /// Staff may lack work or room on the pass for any length of time, and a fisher never moves.
    static bool IsAtRest(const NpcCat& cat) {
        // A server with dishes in hand may wait as long as the pass is full. Once there is room,
        // standing still counts as being stuck.
        if (cat.CurrentState() == ServerRemoveCuisine) return !cat.MapController().GetPickupTable()->IsInputable();
        // Idling is allowed for staff only: a guest that stays idle in one place is stuck.
        if (cat.CurrentState() == NpcIdle || cat.CurrentState() == None) return dynamic_cast<const NpcStaff*>(&cat);
        return dynamic_cast<const NpcFisher*>(&cat);
    }

    struct Sighting {
        Vec3 position;
        FsmStateType state = None;
        double since = 0;
    };

    OrderedMap<const NpcCat*, Sighting> _sightings;
};

TEST(Staff, RunTheFullRestaurantForHalfAnHour) {
    LocalData save = R::FullSave(0);
    // Enough sardines that the supply can't be what slows the service down.
    save.itemData.items[R::kSardine] = 100'000;
    Restaurant game(save);
    for (const int hire : {kCashier, kServers, kCleaners, kFishers}) {
        while (CoreDB().UpgradeDB.GetHrUpgradesLevel(hire) < GetData<HrBuyDatatable>::Find(hire).maxLevel) Buy(hire);
    }

    StuckCatWatch watch;
    int wakings = 0;
    // Plays rounds until the time is up: wake the sleepers, empty the fishers that have stopped,
    // collect the coins, then the tips of eight tables. It returns the gold gained, and breaks off
    // when StuckCatWatch has failed.
    const auto playFor = [&](double seconds) {
        const int goldBefore = game.Gold();
        for (const double end = Time::Now() + seconds; Time::Now() < end && !testing::Test::HasFatalFailure();) {
            for (const NpcStaff* cat : All<NpcStaff>()) {
                // Noted before the walk, since the visit itself is meant to change the state.
                const bool isAsleep = cat->CurrentState() == NpcSleep;
                if (!isAsleep && !(dynamic_cast<const NpcFisher*>(cat) && cat->CurrentState() == NpcIdle)) continue;
                game.WalkTo(cat->GetTransform().Position2D());
                game.WalkTo(game.Map().PlayerPoint());  // The direct way from one to the next may cross the hatch.
                wakings += isAsleep ? 1 : 0;
                watch.Look();
            }
            game.WalkTo(R::kOrderTable, "Working/Coins");
            watch.Look();
            for (int table = R::kFirstTable; table < R::kFirstTable + 8; ++table) {
                game.WalkTo(table, "Working/Tips");
                game.Run(1);
                watch.Look();
            }
        }
        return game.Gold() - goldBefore;
    };

    const int firstTakings = playFor(20 * 60);
    // Looks are drawn at random, so the pool of one of them may always meet a new record. Each must have a wearer.
    const auto pooled = [] { return All<RecycleObject>(Search::All).size() - All<CatCharacter>(Search::All).size(); };
    // After twenty minutes the pools should have reached their full size. If the count still grows
    // in the next ten, objects are being added instead of reused.
    const std::size_t pooledWhenWarm = pooled();
    const int lastTakings = playFor(10 * 60);
    EXPECT_EQ(pooled(), pooledWhenWarm);
    const auto isBorrowed = [](const CatCharacter* look) { return look->Object().GetComponentInParent<NpcCat>(); };
    // A look is borrowed if it hangs below a cat, and there must be exactly as many of those as
    // there are active cats.
    EXPECT_EQ(std::ranges::count_if(All<CatCharacter>(Search::All), isBorrowed), std::ssize(All<NpcCat>()));
    EXPECT_GT(firstTakings, 200 * GetData<RecipeDatatable>::Find(R::kGrilledSardine).price);
    // Ten minutes should bring about half of what twenty did; 0.4 leaves some room for chance.
    EXPECT_GT(lastTakings, firstTakings * 0.4) << "the service has not slowed down";
    // Shows that cats did fall asleep and were visited, so the waking was really part of the run.
    EXPECT_GT(wakings, 15);
}

}  // namespace
}  // namespace saltpaw
