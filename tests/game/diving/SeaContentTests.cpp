/*
 * Checks the game's own tables, templates and sea map against each other, so that a gap in the
 * content fails here and not during play. One number ties the data together: a creature's row ID
 * is also its drop ID, its item ID and its key in the pools. The first two tests follow that
 * number through the tables; the other two use the real map to see that catches are spawned, spawn
 * areas can be reached and a dive opens with fish in view.
 */
#include <gtest/gtest.h>
#include <set>

#include "engine/navigation/NavSurface.h"
#include "engine/render/Sprite.h"
#include "game/data/tables/ItemDatatable.h"
#include "game/data/tables/RecipeDatatable.h"
#include "game/diving/InView.h"
#include "game/diving/creatures/EnemySpawner.h"
#include "game/diving/pickups/GatheringObjectSpawner.h"
#include "game/shell/assets/FactoryManager.h"
#include "tests/game/diving/EmptySea.h"

namespace saltpaw {
namespace {

// Follows the drop row to its groups and looks for the item among their entries. Being listed is
// enough; counts and probabilities are not looked at.
bool Drops(int dropId, int itemId) {
    return std::ranges::any_of(GetData<ItemDropDatatable>::Find(dropId).groupIds, [&](int group) {
        return std::ranges::count(GetData<ItemDropGroupDatatable>::Find(group).itemIds, itemId) > 0;
    });
}

TEST(SeaContent, EveryCatchHasItsTemplateRowsIconAndARecipe) {
    Restaurant game(Restaurant::SaveWith(0));
    // With an empty table the loop below would pass without having checked anything.
    ASSERT_FALSE(GetData<EnemyBehaviorDatatable>::FindAll().empty());
    for (const auto& row : GetData<EnemyBehaviorDatatable>::FindAll()) {
        SCOPED_TRACE(row.ID);
        EXPECT_TRUE(Drops(row.ID, row.ID));
        EXPECT_TRUE(Catalogue::Find<Sprite>(GetData<ItemDatatable>::Find(row.ID).iconName));
        EXPECT_TRUE(std::ranges::any_of(GetData<RecipeDatatable>::FindAll(), [&](const RecipeDatatable& recipe) {
            return std::ranges::count(recipe.ingredients, row.ID) > 0;
        }));
        // Gatherables come from a pool of their own and are not fish, so the checks on status
        // values and behaviour states below do not apply to them.
        if (row.creatureType == SeaCreatureType::Gathering) {
            EXPECT_EQ(Pools().GatheringObject.GetObject(row.ID)->ItemDropId(), row.ID);
            continue;
        }

        const EnemyController& fish = *Pools().Enemy.GetObject(row.ID);
        EXPECT_EQ(fish.EnemyAbilityId(), row.ID);
        EXPECT_GE(fish.GetStatus(StatusType::MaxHp), 1);
        EXPECT_GT(fish.GetStatus(StatusType::MoveSpeedWater), 0);
        // Both or neither: a fish that hurts by touch needs a cooldown between its hits, and a
        // harmless one must not have one.
        EXPECT_EQ(fish.GetStatus(StatusType::AttackPower) > 0, row.bodyAttackCooldown > 0);
        // With an exit range of 2 and an engage range of 3, a fish 2.5 away would be near enough
        // to engage and far enough to give up at once.
        EXPECT_GE(row.engageExitRange, row.engageRange);
        EXPECT_TRUE(fish.HasState(FsmStateType::FishChase) || fish.HasState(FsmStateType::FishRunaway));
        // Comparing the two answers catches both mistakes, a dash skill without its state and a
        // dash state without its skill.
        EXPECT_EQ(fish.HasState(FsmStateType::FishDashAttack), fish.SkillData().attackType == EnemyAttackType::Dash);
    }
}

TEST(SeaContent, EveryRecipeHasItsDishAndCanBeCaught) {
    Restaurant game(Restaurant::SaveWith(0));
    for (const RecipeDatatable& recipe : GetData<RecipeDatatable>::FindAll()) {
        SCOPED_TRACE(recipe.nameKey);
        EXPECT_TRUE(Catalogue::Find<Sprite>(recipe.iconName));
        // An ingredient of 0 is an unused slot. Any other must be dropped by the creature with the
        // same ID.
        for (const int ingredient : recipe.ingredients) EXPECT_TRUE(ingredient == 0 || Drops(ingredient, ingredient));
    }
    EXPECT_TRUE(Drops(Restaurant::kSardine, ItemDatabase::GOLD_COIN));
}

TEST(SeaContent, EveryCatchIsSpawnedAndEverySpawnAreaAndBuffPointCanBeReached) {
    EmptySea sea;
    const auto& map = *World::Current().FindFirst<DivingMapController>();
    const NavMesh& water = *map.GetComponent<NavSurface>()->Mesh();
    // Snaps the diving point to the mesh, finds the spot nearest to the given point that can be
    // reached from there, and returns the distance still left. Water cut off by rock thus counts
    // as a gap even where it has a mesh.
    const auto gapTo = [&](Vec2 point) {
        return Distance(water.NearestReachable(water.Nearest(map.DivingPoint()), point).position, point);
    };

    std::set<int> spawned;
    const auto check = [&](float reach) {
        // The inner lambda is generic, so one body serves both kinds of spawner. It copies reach
        // because that parameter is gone once check has returned.
        return [&, reach](auto& spawner) {
            spawned.insert(spawner.SpawnId());
            const Vec2 min = spawner.SpawnArea().AreaMin();
            const Vec2 max = spawner.SpawnArea().AreaMax();
            // The four corners and the centre stand for the whole area.
            for (const Vec2& point : {min, max, Vec2(min.x, max.y), Vec2(max.x, min.y), (min + max) / 2.0f}) {
                EXPECT_LT(gapTo(point), reach) << spawner.GetTransform().Path();
            }
        };
    };
    // These two passes also collect the spawned IDs, so they must come before the last loop, which
    // looks for each creature among them.
    map.Object().ForEachInChildren<EnemySpawner>(Search::All, check(0.5f));
    map.Object().ForEachInChildren<GatheringObjectSpawner>(Search::All, check(1));  // They lie on the rock.
    // Buff points get almost no tolerance: they must lie in reachable water themselves, not just
    // near it.
    for (const Transform* point : map.GetTransform().Find("Buffs")->Children()) {
        EXPECT_LT(gapTo(point->Position()), 0.01f) << point->Path();
    }
    for (const auto& row : GetData<EnemyBehaviorDatatable>::FindAll()) EXPECT_TRUE(spawned.contains(row.ID)) << row.ID;
}

TEST(SeaContent, ADiveStartsInSightOfThreeSardines) {
    EmptySea sea;
    auto& map = *World::Current().FindFirst<DivingMapController>();
    Player().SetPosition(map.DivingPoint());
    for (int dive = 0; dive < 20; ++dive) {
        sea.Step();
        map.OnEnterDiving();
        // No step runs between entering and counting, so the sardines must be placed and in view
        // by the time OnEnterDiving returns. Twenty dives make it unlikely that one lucky
        // placement passes the test.
        EXPECT_GE(std::ranges::count_if(World::Current().FindAll<EnemyController>(),
                                        [](EnemyController* fish) {
                                            return fish->EnemyAbilityId() == Restaurant::kSardine &&
                                                   IsInView(fish->GetTransform().Position());
                                        }),
                  3);
        map.OnLeaveDiving();
    }
}

}  // namespace
}  // namespace saltpaw
