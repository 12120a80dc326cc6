/*
 * Plays whole dives in the shipped game through the joystick and the surface button. A test may
 * first raise the cat's stats by event, then walks it onto the hatch and steers it along the
 * navigation mesh to fish, plants, buffs or the deep. Steer is the core of this: it works out a
 * new path each frame and turns the stick to the next corner. Several tests finish in
 * ExpectTheCatchToReachTheKitchen, which weighs the catch against what was cooked and stocked. The
 * last test repeats short dives and compares object, task and tween counts.
 */
#include <gtest/gtest.h>
#include <map>
#include <set>

#include "engine/app/Time.h"
#include "engine/navigation/NavSurface.h"
#include "engine/navigation/Navigation.h"
#include "engine/tasks/Scheduler.h"
#include "engine/tween/Tween.h"
#include "framework/data/GetData.h"
#include "framework/ui/buttons/PimButton.h"
#include "game/data/DataManager.h"
#include "game/data/tables/RecipeDatatable.h"
#include "game/data/tables/StatusDatatable.h"
#include "game/diving/DivingMapController.h"
#include "game/diving/creatures/EnemyController.h"
#include "game/diving/pickups/BuffItemController.h"
#include "game/diving/pickups/GatheringObject.h"
#include "game/diving/ui/OxygenTimerUI.h"
#include "game/player/PlayerController.h"
#include "game/player/PlayerManager.h"
#include "game/shell/EventSystem.h"
#include "game/shell/phases/PhaseManager.h"
#include "game/view/UIManager.h"
#include "game/view/hud/ControllerUI.h"
#include "game/view/hud/MainButtonHudUI.h"
#include "tests/game/tycoon/structures/Restaurant.h"

namespace saltpaw {
namespace {

constexpr int kSeaweed = 1100;
constexpr int kCatStatusGroup = 100;
constexpr int kSeaweedSalad = 2002;

/// The shipped sea, played with one finger.
class Dive : public testing::Test {
protected:
    // Starts without recipes by default, so that a recipe found unlocked later was unlocked by the
    // dive.
    explicit Dive(const LocalData& save = SaveWithoutRecipes()) : game(save) {}

    static bool IsDiving() { return PhaseManager::Instance()->CurrentPhaseType() == EPhaseType::Diving; }
    static OxygenTimerUI& Oxygen() { return *UIManager::Instance()->GetUI<OxygenTimerUI>(UIParentType::Main); }
    static const NavMesh& Water() {
        return *World::Current().FindFirst<DivingMapController>()->GetComponent<NavSurface>()->Mesh();
    }
    static int Bagged(int itemId) { return CoreDB().DivingGainItemDB.GetItemCount(itemId); }
    static void Upgrade(StatusType stat, float by) {
        // Goes through the event the game listens to. The tests call it before stepping on the
        // hatch, so that the dive starts with the raised values.
        EventSystem::OnUpgradeCharacter().Invoke(UpgradeCharacterData(stat, by));
    }

    /// Where the nearest `T` that `accepts` takes is; where the cat is, if there is none.
    template <class T>
    static Vec2 Nearest(const std::function<bool(T&)>& accepts = [](T&) { return true; }) {
        const Vec2 cat = Player().GetPositionVec2();
        std::optional<Vec2> best;
        for (T* thing : World::Current().FindAll<T>()) {
            const Vec2 at = thing->GetTransform().Position2D();
            if (accepts(*thing) && (!best || Distance(at, cat) < Distance(*best, cat))) best = at;
        }
        // Falling back to the cat's own position lets Steer rest the stick until something
        // suitable turns up.
        return best.value_or(cat);
    }

    // A failed ASSERT leaves this method but not the test that called it, which is why the loops
    // below also look at HasFailure.
    void StepOnTheHatch() {
        const Vec2 hatch = game.PointOf(Restaurant::kHatch, ".");
        ASSERT_TRUE(Steer([&] { return hatch; }, IsDiving));
        game.Run(1);
    }

    /// Holds the stick along the way to `goal` until `isDone`.
    [[nodiscard]] bool Steer(const std::function<Vec2()>& goal, const std::function<bool()>& isDone,
                             double seconds = 60) {
        // Kept between frames, so that the last path still serves while no mesh is found for the
        // cat.
        std::vector<Vec2> corners;
        const bool done = game.RunUntil(
            [&] {
                const Vec2 cat = Player().GetPositionVec2();
                if (const NavMesh* mesh = Navigation::Current().MeshFor(Player().Controller()->Object())) {
                    // Both ends are moved onto the mesh first. The path is found anew each time
                    // because a goal such as a fish moves.
                    mesh->FindPath(mesh->Nearest(cat), mesh->NearestReachable(mesh->Nearest(cat), goal()), corners);
                }
                // Corners within 0.2 units count as passed; otherwise the path's own start would
                // hold the cat in place. With none left the stick is centred.
                const auto next =
                    std::ranges::find_if(corners, [&](Vec2 corner) { return Distance(corner, cat) > 0.2f; });
                finger.Steer(*TheJoystick(), next == corners.end() ? Vec2{} : Normalized(*next - cat));
                return isDone();
            },
            seconds);
        // Lifted on a timeout as well, with one more step, so that no old touch is still steering
        // in the next part of the test.
        finger.Lift();
        game.Step();
        return done;
    }

    // The count is the total in the bag, not the number of new ones. Fish that can't be hit are
    // passed over, so the cat doesn't follow one it has already killed.
    void HuntSardines(int count) {
        const auto isSardine = [](EnemyController& fish) {
            return fish.IsHitable() && fish.EnemyAbilityId() == Restaurant::kSardine;
        };
        ASSERT_TRUE(Steer([&] { return Nearest<EnemyController>(isSardine); },
                          [&] { return Bagged(Restaurant::kSardine) >= count; }, 20));
    }

    void PressSurface() {
        finger.Tap(*UIManager::Instance()->GetUI<MainButtonHudUI>(UIParentType::Main)->EscapeButton());
    }

    /// Waits for the end of the dive, and checks that each piece of its catch is cooked or in stock, once.
    void ExpectTheCatchToReachTheKitchen(double seconds) {
        std::map<int, int> caught;
        std::map<int, int> cooked;
        // The bag is copied as the phase is left, since it is empty by the time of the checks
        // below. Assigning instead of adding keeps a repeated event from doubling the counts.
        const Handler<const EmptyData&> onLeave = [&](const EmptyData&) {
            for (const auto& [item, count] : CoreDB().DivingGainItemDB.GetAllItems()) caught[item] = count;
        };
        const Handler<const OnCompleteCookCuisineData&> onCooked = [&](const OnCompleteCookCuisineData& dish) {
            const RecipeDatatable& recipe = GetData<RecipeDatatable>::Find(dish.RecipeId);
            // Turns each finished dish back into the ingredients it used up.
            for (std::size_t i = 0; i < recipe.ingredients.size(); ++i)
                cooked[recipe.ingredients[i]] += recipe.ingredientsCount[i];
        };
        EventSystem::OnLeavePhase() += onLeave;
        EventSystem::OnCompleteCookCuisine() += onCooked;
        EXPECT_TRUE(game.RunUntil([] { return !IsDiving(); }, seconds));
        // Gives the kitchen time to cook from the new catch.
        game.Run(20);
        // The handlers hold references to local variables, so they must be removed before this
        // method returns.
        EventSystem::OnLeavePhase() -= onLeave;
        EventSystem::OnCompleteCookCuisine() -= onCooked;

        EXPECT_FALSE(cooked.empty());
        EXPECT_GE(caught[Restaurant::kSardine], 3);
        for (const auto& [item, count] : caught) {
            // For example, 4 caught may be 3 cooked and 1 in stock. A lost piece makes the sum too
            // small and one counted twice makes it too large. An item that no dish used counts as
            // 0 cooked.
            EXPECT_EQ(cooked[item] + CoreDB().ItemDB.GetItemCount(item), count) << item;
            EXPECT_EQ(Bagged(item), 0) << item;
        }
        EXPECT_TRUE(CoreDB().RecipeDB.IsUnlockedRecipe(Restaurant::kGrilledSardine));
    }

    static LocalData SaveWithoutRecipes() {
        // Takes the small save and empties its recipe list, leaving the rest as it is.
        LocalData save = Restaurant::SmallSave(0);
        save.recipeData.unlockedRecipeIds.clear();
        return save;
    }

    Restaurant game;
    Finger finger;
};

TEST_F(Dive, EndsWhenTheOxygenRunsOut) {
    StepOnTheHatch();
    HuntSardines(3);
    const float left = Oxygen().CurrentOxygen();
    // Stops a tenth of a second short to show that the dive lasts as long as the air, and leaves
    // the end itself to the check below.
    game.Run(left - 0.1);
    EXPECT_TRUE(IsDiving());
    ExpectTheCatchToReachTheKitchen(5);
}

TEST_F(Dive, EndsByTheButton) {
    StepOnTheHatch();
    HuntSardines(3);
    PressSurface();
    ExpectTheCatchToReachTheKitchen(5);
    EXPECT_GT(Oxygen().CurrentOxygen(), 0);
}

TEST_F(Dive, TheDeepIsTheEndOfACatWithNoUpgradeButAir) {
    Upgrade(StatusType::OxygenTankDuration, 300);
    StepOnTheHatch();
    HuntSardines(3);
    // The way down is steered until the cat has no health left, not until it arrives. The added
    // air keeps the oxygen from ending the dive first.
    ASSERT_TRUE(Steer([] { return Vec2(0, -158); }, [] { return Player().Controller()->CurrentHp() == 0; }, 90));
    EXPECT_LT(Player().GetPositionVec2().y, -80);
    ExpectTheCatchToReachTheKitchen(5);
}

TEST_F(Dive, GatheringUnlocksARecipeAndThenTheCatShootsAgain) {
    Upgrade(StatusType::OxygenTankDuration, 60);
    StepOnTheHatch();
    const auto isSeaweed = [](GatheringObject& thing) { return thing.ItemDropId() == kSeaweed; };
    ASSERT_TRUE(Steer([&] { return Nearest<GatheringObject>(isSeaweed); }, [] { return Bagged(kSeaweed) > 0; }, 15));
    EXPECT_TRUE(CoreDB().RecipeDB.IsUnlockedRecipe(kSeaweedSalad));
    game.Run(2);
    // Three more than are in the bag already, so that sardines caught on the way to the seaweed
    // can't satisfy it.
    HuntSardines(Bagged(Restaurant::kSardine) + 3);
}

TEST_F(Dive, OneBuffGivesAirAndTheOtherSpeed) {
    Upgrade(StatusType::OxygenTankDuration, 300);
    Upgrade(StatusType::MaxHp, 5000);
    StepOnTheHatch();

    float air = Oxygen().CurrentOxygen();
    // Stores the present value and compares the one before it. Air otherwise falls, so a rise
    // between two frames means a pickup.
    const auto airRose = [&] { return std::exchange(air, Oxygen().CurrentOxygen()) < Oxygen().CurrentOxygen(); };
    EXPECT_TRUE(Steer([] { return Nearest<BuffItemOxygenRecovery>(); }, airRose));

    game.Run(10);
    // The result of the search is used unchecked, so the cat's group must contain a MoveSpeedWater
    // row.
    const auto& stats = GetData<StatusDatatable>::FindGroup(kCatStatusGroup);
    const float usualStep =
        std::ranges::find(stats, StatusType::MoveSpeedWater, &StatusDatatable::statusType)->statusValue *
        Time::kPhysicsStep;
    Vec2 last = Player().GetPositionVec2();
    const auto isFaster = [&] {
        const Vec2 now = Player().GetPositionVec2();
        // Compares the distance since the last frame with an ordinary physics step; the margin of
        // 30 percent keeps normal swimming from passing as the buff.
        return Distance(std::exchange(last, now), now) > 1.3f * usualStep;
    };
    EXPECT_TRUE(Steer([] { return Nearest<BuffItemSpeedUp>(); }, isFaster));
}

TEST_F(Dive, OnTheWayToTheFloorEveryKindIsMetAndNothingEntersTheRock) {
    Upgrade(StatusType::OxygenTankDuration, 900);
    // Enough health and air for the whole way down, so that neither ends the dive early.
    Upgrade(StatusType::MaxHp, 1e6f);
    StepOnTheHatch();

    std::set<int> kinds;
    std::set<FsmStateType> states;
    const auto watch = [&] {
        // A point is in the water if the nearest point of the mesh lies within 0.1 units of it.
        const auto isInWater = [](Vec2 at) { return Distance(Water().Nearest(at).position, at) < 0.1f; };
        EXPECT_TRUE(isInWater(Player().GetPositionVec2()));
        for (EnemyController* fish : World::Current().FindAll<EnemyController>()) {
            kinds.insert(fish->EnemyAbilityId());
            states.insert(fish->CurrentState());
            // Fish that can't be hit are exempt, since a dying one flies straight to the cat and
            // may cross rock.
            EXPECT_TRUE(!fish->IsHitable() || isInWater(fish->GetTransform().Position2D())) << fish->Name();
        }
    };
    // From wall to wall, pushing against whatever is in the way.
    for (int leg = 0; leg < 80 && Player().GetPositionVec2().y > -159 && !HasFailure(); ++leg) {
        for (int look = 0; look < 40; ++look) {
            finger.Steer(*TheJoystick(), Normalized(Vec2(leg % 2 == 0 ? -1 : 1, -0.8f)));
            game.Step(10);
            watch();
        }
    }
    EXPECT_LT(Player().GetPositionVec2().y, -159);
    EXPECT_EQ(kinds.size(), 12u);
    using enum FsmStateType;
    // An exact match: a state missing from the samples fails, and so does an unexpected one.
    EXPECT_EQ(states, (std::set{FishIdle, FishChase, FishRunaway, FishDie, FishDashAttack}));
}

/// With no counter, so that no customers come whose pools and tasks would blur the count.
class ManyDives : public Dive {
protected:
    ManyDives() : Dive(Restaurant::SaveWith(1000)) {}
};

TEST_F(ManyDives, FiftyInARowLeaveNothingBehind) {
    std::vector<std::size_t> objects, tasks, tweens;
    for (int dive = 0; dive < 50 && !HasFailure(); ++dive) {
        StepOnTheHatch();
        HuntSardines(2);
        PressSurface();
        ASSERT_TRUE(game.RunUntil([] { return !IsDiving(); }));
        // Lets the change back settle, so that the counts are taken at the same point of each
        // round.
        game.Run(3);
        objects.push_back(World::Current().ObjectCount());
        tasks.push_back(PerApp<Scheduler>().WaitingCount());
        tweens.push_back(Tween::ActiveCount());
    }
    ASSERT_EQ(objects.size(), 50u);
    // The first ten dives may still fill pools, so the tenth is the baseline. Objects must match
    // it exactly, while waiting tasks and tweens may vary from moment to moment and must just not
    // have grown.
    EXPECT_EQ(objects[49], objects[9]);
    EXPECT_LE(tasks[49], tasks[9]);
    EXPECT_LE(tweens[49], tweens[9]);
}

}  // namespace
}  // namespace saltpaw
