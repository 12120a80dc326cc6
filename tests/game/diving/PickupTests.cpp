/*
 * Runs enemy spawners, gatherable plants, buff items and item drops in an otherwise empty sea. A
 * test builds an EmptySea, creates its objects from inline settings text, lets simulated time pass
 * with sea.Run and then checks counts, pool state or what was gained. Where the player is decides
 * much of it: nearness fills a spawner, and staying beside a plant gathers it. Times are chosen
 * just before and just after the moment when something is due, so their order and sums matter.
 */
#include <gtest/gtest.h>
#include <set>

#include "engine/render/text/WorldText.h"
#include "framework/core/combat/AttackInfo.h"
#include "framework/data/CommonConfigContainer.h"
#include "game/diving/creatures/EnemySpawner.h"
#include "game/diving/pickups/BuffItemController.h"
#include "game/diving/pickups/GatheringObject.h"
#include "game/shell/AllString.h"
#include "game/view/ItemDropManager.h"
#include "game/view/markers/FloatingText.h"
#include "tests/game/diving/EmptySea.h"

namespace saltpaw {
namespace {

// Out of reach of things at EmptySea::kCat: moving the player here breaks off gathering, and a
// buff item placed here stays untouched.
constexpr Vec3 kAway{5, -5, 0};

// The settings are pasted between the braces of the EnemySpawner component, so they must be plain
// "key: value" pairs. Initialize is called here, after the spawn, and a test may call it again as
// a restart.
EnemySpawner& StartSpawner(EmptySea& sea, Vec2 position, std::string_view settings) {
    auto& spawner =
        *sea
             .Spawn(fmt::format(
                 "{{template: Sea/parts/CreatureSpawner, position: [{}, {}], components: {{EnemySpawner: {{{}}}}}}}",
                 position.x, position.y, settings))
             .GetComponent<EnemySpawner>();
    spawner.Initialize();
    return spawner;
}

// With the player far off the spawner stays empty for 3 seconds, though its delay is just 1. Once
// near, it places initCount enemies together and then adds one per delay up to maxCount.
TEST(Spawner, FillsWhenItsAreaComesNearTheViewThenTopsUpOneAtATime) {
    EmptySea sea;
    auto& spawner = StartSpawner(sea, {0, -29}, "initCount: 2, maxCount: 4, spawnDelay: 1");
    sea.Run(3);
    EXPECT_EQ(spawner.SpawnedCount(), 0);

    Player().SetPosition({0, -12, 0});
    // The half second puts the checks midway between two spawns: at 0.5, 1.5, 2.5 and 3.5 seconds
    // they find 2, 3, 4 and 4. The repeated 4 shows the limit holding.
    sea.Run(0.5);
    for (const int count : {2, 3, 4, 4}) {
        EXPECT_EQ(spawner.SpawnedCount(), count);
        sea.Run(1);
    }

    // The count drops within the call that kills the enemy, before any time passes, and the freed
    // place is filled again after a delay.
    spawner.Object().GetComponentInChildren<EnemyController>()->TakeHit({.PowerInfo = {.Damage = 9999}});
    EXPECT_EQ(spawner.SpawnedCount(), 3);
    sea.Run(3);
    EXPECT_EQ(spawner.SpawnedCount(), 4);

    // Leaving must both remove the living enemies and stop the refilling. Three seconds would be
    // enough for three new ones.
    spawner.OnLeave();
    sea.Run(3);
    EXPECT_EQ(spawner.Object().GetComponentInChildren<EnemyController>(), nullptr);
}

TEST(Spawner, WithoutDelayedSpawningOnlyARestartReplacesWhatDied) {
    EmptySea sea;
    // The first fill follows initCount even where it exceeds maxCount, so three appear here
    // despite a limit of 1, and they appear during Initialize itself.
    auto& spawner = StartSpawner(sea, {0, -20}, "initCount: 3, maxCount: 1, useSpawnDelay: false");
    EXPECT_EQ(spawner.SpawnedCount(), 3);
    spawner.Object().GetComponentInChildren<EnemyController>()->SoftDie();
    sea.Run(20);
    EXPECT_EQ(spawner.SpawnedCount(), 2);
    // A restart brings the count back to 3. It does not add three more to the two that are left,
    // which would give 5.
    spawner.Initialize();
    EXPECT_EQ(spawner.SpawnedCount(), 3);
}

// A plant within the player's reach from the start, and a counter raised by its callback. The sea
// is declared before the plant because the plant's initializer uses it.
class Gathering : public testing::Test {
protected:
    Gathering() {
        plant.GetTransform().SetPosition(EmptySea::kCat);
        plant.OnSpawn([this](GatheringObject&) { ++gathered; });
    }

    EmptySea sea;
    GatheringObject& plant = sea.Pooled<GatheringObject>(
        "{template: Sea/parts/Gatherable, components: {GatheringObject: {itemDropId: 9000}}}");
    const double time = CommonConfigContainer<float>::GetValue(AllString::DelayFarming);
    int gathered = 0;
};

// The two stays add up to 2 * time - 0.2, yet nothing is caught, so the first one was forgotten on
// leaving. The last 0.2 seconds bring the second stay to time + 0.1.
TEST_F(Gathering, LeavingStartsTheTimeAnew) {
    sea.Run(time - 0.1);
    Player().SetPosition(kAway);
    sea.Run(time);
    Player().SetPosition(EmptySea::kCat);
    sea.Run(time - 0.1);
    EXPECT_EQ(EmptySea::Caught(), 0);

    sea.Run(0.2);
    EXPECT_EQ(EmptySea::Caught(), 1);
    EXPECT_EQ(gathered, 1);
    // A gathered plant goes back to its pool by itself.
    EXPECT_TRUE(plant.IsIdle());
}

// The second one starts half a gathering time late and is due at 1.5 * time. The checks fall at
// time + 0.1, 1.5 * time - 0.1 and 1.5 * time + 0.1, so a shared timer would fail one of them.
TEST_F(Gathering, TwoAtOnceAreGatheredEachInItsOwnTime) {
    sea.Run(time / 2);
    auto& shell = sea.Pooled<GatheringObject>(
        "{template: Sea/parts/Gatherable, components: {GatheringObject: {itemDropId: 9000}}}");
    shell.GetTransform().SetPosition(EmptySea::kCat);
    shell.OnSpawn([this](GatheringObject&) { ++gathered; });

    sea.Run(time / 2 + 0.1);
    EXPECT_EQ(gathered, 1);
    sea.Run(time / 2 - 0.2);
    EXPECT_EQ(gathered, 1);
    sea.Run(0.2);
    EXPECT_EQ(gathered, 2);
    EXPECT_EQ(EmptySea::Caught(), 2);
}

// Restored halfway, the plant must give neither the item nor the callback, even after a further
// full gathering time.
TEST_F(Gathering, GoingBackToThePoolCancelsIt) {
    sea.Run(time / 2);
    plant.Restore();
    sea.Run(time);
    EXPECT_EQ(EmptySea::Caught(), 0);
    EXPECT_EQ(gathered, 0);
}

// The throw begins before any time has passed, so no gathering is under way yet. Twice the needed
// time then yields nothing.
TEST_F(Gathering, AThrownOneCannotBeGathered) {
    plant.OnStartThrow();
    sea.Run(2 * time);
    EXPECT_EQ(EmptySea::Caught(), 0);
}

TEST(BuffItem, BobsUntilItGoesBackUntouched) {
    EmptySea sea;
    auto& buff = sea.Pooled<BuffItemController>("{template: BuffItemSpeedUp}");
    const Transform& model = *buff.GetTransform().Find("Model");
    buff.Initialize(kAway);
    sea.Run(0.5);
    const float height = model.LocalPosition().y;
    EXPECT_GT(height, 0);

    // The height is compared exactly, since an animation that outlived the return to the pool
    // would move the model at least a little.
    buff.Restore();
    sea.Run(0.5);
    EXPECT_EQ(model.LocalPosition().y, height);
}

// Of 60 seconds of oxygen 20 are left after 40. The item adds 15 and the last 5 seconds take 5,
// which gives 30 whenever in that time it is picked up. Working twice would give 45.
TEST(BuffItem, WorksOnceAndStaysOutOfItsPool) {
    EmptySea sea;
    EmptySea::Oxygen().OnStartTimer(60, {});
    sea.Run(40);
    auto& buff = sea.Pooled<BuffItemController>(
        "{template: BuffItemOxygenRecovery, components: {BuffItemOxygenRecovery: {value: 15}}}");
    buff.Initialize(EmptySea::kCat);
    sea.Run(5);
    EXPECT_NEAR(EmptySea::Oxygen().CurrentOxygen(), 30, 0.1f);
    // Used up means hidden but not idle: the item is not handed back to its pool at this point.
    EXPECT_FALSE(buff.Object().IsActive());
    EXPECT_FALSE(buff.IsIdle());
}

// Two of three points can be chosen in three ways. If these are equally likely, 30 dives miss one
// of them about twice in 100,000 runs, so the last check hardly ever fails by chance.
TEST(BuffItem, EachDiveDrawsDistinctPointsAnew) {
    EmptySea sea;
    auto& map = sea.Pooled<DivingMapController>(R"(
        components: {DivingMapController: {buffItemActivateCount: 2, buffItemPoints: [A, B, C]}}
        children: [{name: A, position: [1, -50]}, {name: B, position: [2, -50]}, {name: C, position: [3, -50]}])");
    // Points are told apart by their x, and sets ignore order, so A with B and B with A count as
    // one choice. Drawing the same point twice would leave a set of one.
    std::set<std::set<float>> choices;
    for (int dive = 0; dive < 30; ++dive) {
        map.OnEnterDiving();
        std::set<float> points;
        for (auto* buff : World::Current().FindAll<BuffItemController>())
            points.insert(buff->GetTransform().Position().x);
        EXPECT_EQ(points.size(), 2u);
        choices.insert(points);
        map.OnLeaveDiving();
    }
    EXPECT_EQ(choices.size(), 3u);
}

TEST(ItemDrop, GoldInTheSeaGoesToTheBagAndShowsItsCountAsItIs) {
    EmptySea sea;
    // Drop 9001 leads to group 9001, whose single entry is 1234 of item 10 with probability 1, so
    // the result is the same on each run.
    EmptySea::AddRows<ItemDropDatatable>(R"([{"ID": 9001, "groupIds0": 9001, "groupCounts0": 1}])");
    EmptySea::AddRows<ItemDropGroupDatatable>(
        R"([{"ID": 9001, "itemIds0": 10, "itemCounts0": 1234, "itemProbs0": 1}])");
    ItemDropManager::Instance().DropItem(9001, false);
    EXPECT_EQ(CoreDB().DivingGainItemDB.GetItemCount(ItemDatabase::GOLD_COIN), 1234);
    // The whole list is compared, so a second text on screen fails as well. The number must be
    // written out in full, not shortened to thousands.
    std::vector<std::string> shown;
    for (const FloatingText* text : World::Current().FindAll<FloatingText>(Search::Active))
        shown.push_back(text->Object().GetComponentInChildren<WorldText>()->Text());
    EXPECT_EQ(shown, std::vector<std::string>{"+<sprite name=money>1234"});
}

}  // namespace
}  // namespace saltpaw
