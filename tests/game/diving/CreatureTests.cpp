/*
 * Runs single creatures in the emptied sea and measures where they go, what state they are in and
 * what they do to the cat. Spawn writes the data rows for id 9000, makes a pooled creature from
 * them and passes it to Revive, which gives it a home area and a death callback. The tests then
 * step the game and read positions relative to the cat. Distances follow from a speed of 2 units a
 * second, so changing a row or a duration shifts the expected numbers. Later tests take a creature
 * from its pool again, or end the phase, to see that nothing of its earlier life or flight carries
 * over.
 */
#include <gtest/gtest.h>

#include "engine/app/Time.h"
#include "engine/device/desktop/DesktopHandset.h"
#include "engine/render/SpriteRenderer.h"
#include "framework/core/combat/AttackInfo.h"
#include "game/diving/ProjectileObject.h"
#include "game/diving/creatures/EnemySpawner.h"
#include "game/diving/creatures/states/FsmDie.h"
#include "game/shell/assets/FactoryManager.h"
#include "tests/game/diving/EmptySea.h"

namespace saltpaw {
namespace {

using enum FsmStateType;

// What a test varies, meant for designated initializers. By default the creature chases from 3
// units, gives up at 5 and has no dash.
struct Kind {
    std::string states = "FishChase";
    float engage = 3;
    float exit = 5;
    bool isSideOnly = false;
    bool dashes = false;
    // Goes into the row as bodyAttackCooldown, in seconds.
    float bite = 0;
};

/// Its creature has 10.9 health and 7.9 attack, and swims 2 units a second.
class Creature : public testing::Test {
protected:
    // The rows come before the creature, which refers to them by id 9000. Doubled braces are
    // literal ones for fmt; single ones take the values of the kind.
    EnemyController& Spawn(const Kind& kind, Vec2 fromCat) {
        EmptySea::AddRows<EnemyBehaviorDatatable>(fmt::format(
            R"([{{"ID": 9000, "skillFunctionId": {}, "idleDurationMin": 0.5, "idleDurationMax": 0.5, "patrolDurationMin": 1,
                  "patrolDurationMax": 1, "patrolSpeedFactor": 0.5, "isOnlySideMove": {}, "engageRange": {},
                  "engageExitRange": {}, "bodyAttackCooldown": {}}}])",
            kind.dashes ? 9000 : 0, kind.isSideOnly, kind.engage, kind.exit, kind.bite));
        EmptySea::AddRows<SkillFunctionDatatable>(
            R"([{"ID": 9000, "attackType": 1, "cooldown": 3, "detectRange": 2.5,
                 "values0": 0.5, "values1": 0.3, "values2": 0.4, "values3": 3}])");
        // The fractions are there to be dropped: the tests expect 10 health from 10.9 and bites of
        // 7 from 7.9, where rounding would give 11 and 8.
        EmptySea::AddRows<StatusDatatable>(R"([{"ID": 9000, "statusType": 2, "statusValue": 10.9},
            {"ID": 9000, "statusType": 1, "statusValue": 7.9}, {"ID": 9000, "statusType": 4, "statusValue": 2}])");

        auto& fish =
            sea.Pooled<EnemyController>(fmt::format("{{template: Sea/parts/Creature, components: {{EnemyController: "
                                                    "{{enemyAbilityId: 9000, fsmTypes: [{}]}}}}}}",
                                                    kind.states));
        Revive(fish, fromCat);
        return fish;
    }

    // Also serves creatures taken from the pool again, so it repeats all that a spawn needs. It
    // overwrites home, which then belongs to the latest creature revived.
    void Revive(EnemyController& fish, Vec2 fromCat) {
        home = EmptySea::kCat + ToVec3(fromCat);
        auto& spawner = *sea.Spawn("{template: Sea/parts/CreatureSpawner, overrides: {Area: {scale: [3, 2]}}}")
                             .GetComponent<EnemySpawner>();
        // The spawner moves before its area is worked out, so that the 3 by 2 area lies around
        // home and reaches 1.5 units sideways and 1 up or down.
        spawner.GetTransform().SetPosition(home);
        AreaMinMaxCalculateSystem area = spawner.SpawnArea();
        area.Initialize();
        fish.GetTransform().SetPosition(home);
        fish.OnSpawn(area, [this](EnemyController&) { ++deaths; });
    }

    static Vec2 FromCat(const EnemyController& fish) {
        // Relative to where the cat is now, so the result changes when a test moves the cat, even
        // if the fish stands still.
        return fish.GetTransform().Position() - Player().GetPositionVec3();
    }
    static void Hit(EnemyController& fish, int damage) { fish.TakeHit({.PowerInfo = {.Damage = damage}}); }
    static void Shoot(Vec2 fromCat, Vec2 direction) {
        auto* shot = static_cast<ProjectileObject*>(Pools().AttackObject.GetObject("ProjectileObject"));
        shot->Initialize(EmptySea::kCat + ToVec3(fromCat), direction, {.PowerInfo = {.Damage = 4}});
    }
    static std::size_t ShotsInFlight() { return World::Current().FindAll<ProjectileObject>().size(); }

    EmptySea sea;
    Vec3 home;
    int deaths = 0;
};

TEST_F(Creature, RestsAndPatrolsInsideItsArea) {
    // With both ranges at 0 the cat draws no reaction, which leaves resting and patrolling.
    auto& fish = Spawn({.engage = 0, .exit = 0}, {3, 0});
    int resting = 0;
    int swimming = 0;
    for (int frame = 0; frame < 1800; ++frame) {
        const Vec2 before = FromCat(fish);
        sea.Step();
        ++(FromCat(fish) == before ? resting : swimming);
        // Half the area's width and height, 1.5 and 1, with 0.1 to spare.
        ASSERT_LT(std::abs(FromCat(fish).x - 3), 1.6f);
        ASSERT_LT(std::abs(FromCat(fish).y), 1.1f);
    }
    EXPECT_GT(resting, 120);
    EXPECT_GT(swimming, 120);
}

TEST_F(Creature, DoesNothingOffTheScreen) {
    auto& fish = Spawn({}, {8, 0});
    // Ten seconds would hold several rounds of 0.5 s rest and 1 s patrol, so a creature that was
    // active would have left home.
    sea.Run(10);
    EXPECT_LT(Distance(fish.GetTransform().Position(), home), 0.01f);
}

TEST_F(Creature, FleesRatherThanChasesAndCalmsDownAtTheExitRange) {
    // Both states are listed, and fleeing wins. From 2 units it reaches 4 after a second, and the
    // exit range of 5 half a second later.
    auto& fish = Spawn({.states = "FishChase, FishRunaway"}, {2, 0});
    EXPECT_EQ(fish.CurrentState(), FishRunaway);
    sea.Run(1);
    EXPECT_NEAR(FromCat(fish).x, 4, 0.1f);
    ASSERT_TRUE(sea.RunUntil([&] { return fish.CurrentState() == FishIdle; }, 1));
    EXPECT_NEAR(FromCat(fish).x, 5, 0.1f);
}

TEST_F(Creature, ChasesOnlySidewaysIfItsRowSaysSo) {
    // The cat is about 2.8 units away, within the engage range of 3. Half a second brings it 1
    // unit closer sideways, while its height stays the same.
    auto& fish = Spawn({.isSideOnly = true}, {2, -2});
    sea.Run(0.5);
    EXPECT_NEAR(FromCat(fish).x, 1, 0.1f);
    EXPECT_NEAR(FromCat(fish).y, -2, 0.01f);
}

TEST_F(Creature, DashesAlongTheLineItTookAimOnAndThenWaitsForItsCooldown) {
    auto& fish = Spawn({.states = "FishChase, FishDashAttack", .dashes = true}, {2, 0});
    EXPECT_EQ(fish.CurrentState(), FishDashAttack);
    // It holds still for 0.5 s, then backs off for 0.3 s at three times its speed: 2 + 0.3 * 6 =
    // 3.8.
    sea.Run(0.5);
    EXPECT_NEAR(FromCat(fish).x, 2, 0.01f);
    sea.Run(0.3);
    EXPECT_NEAR(FromCat(fish).x, 3.8f, 0.21f);

    // The cat moves up after the aim is taken. The dash covers 0.4 * 6 = 2.4 units, from 3.8 to
    // 1.4, and keeps its old height, now 1 below the cat. A dash that followed the cat would have
    // risen.
    Player().SetPosition(EmptySea::kCat + Vec3(0, 1, 0));
    ASSERT_TRUE(sea.RunUntil([&] { return fish.CurrentState() != FishDashAttack; }, 0.5));
    EXPECT_NEAR(FromCat(fish).x, 1.4f, 0.21f);
    EXPECT_NEAR(FromCat(fish).y, -1, 0.05f);

    // The 3 s cooldown counts from the start of the dash. That took about 1.2 s, so after 1.5 s
    // more it is at 2.7 s and still chasing, and the next dash falls in the following half second.
    EXPECT_FALSE(sea.RunUntil([&] { return fish.CurrentState() != FishChase; }, 1.5));
    EXPECT_TRUE(sea.RunUntil([&] { return fish.CurrentState() == FishDashAttack; }, 0.5));
}

TEST_F(Creature, AnExitRangeBelowTheEngageRangeDoesNotMakeItDither) {
    // At 2 units it is inside the engage range and already past the exit range, so a plain check
    // of both would switch it back and forth.
    auto& fish = Spawn({.states = "FishRunaway", .engage = 4, .exit = 1}, {2, 0});
    sea.Run(0.5);
    EXPECT_EQ(fish.CurrentState(), FishRunaway);
    EXPECT_NEAR(FromCat(fish).x, 3, 0.1f);
}

TEST_F(Creature, OneThatCanNeitherChaseNorFleeComplainsOnceAndCanStillBeCaught) {
    auto& fish = Spawn({.states = ""}, {2, 0});
    sea.Run(2);
    // Two seconds of frames yield a single error, not one per frame.
    EXPECT_EQ(sea.TakeErrors().size(), 1u);
    Hit(fish, 10);
    sea.Run(3);
    EXPECT_EQ(EmptySea::Caught(), 1);
}

TEST_F(Creature, StatesThatNoCreatureCanHaveAreReportedAndLeftOut) {
    auto& fish = Spawn({.states = "FishTakeHit, FishChase, FishRangeAttack"}, {2, 0});
    // Reported in the order listed. The chase between them still works, as the distance covered
    // below shows.
    EXPECT_EQ(sea.TakeErrors(), (std::vector<std::string>{"예외 처리 필요. type = FishTakeHit",
                                                          "예외 처리 필요. type = FishRangeAttack"}));
    EXPECT_FALSE(fish.HasState(FishTakeHit));
    EXPECT_FALSE(fish.HasState(FishRangeAttack));
    EXPECT_EQ(fish.CurrentState(), FishChase);
    sea.Run(0.5);
    EXPECT_NEAR(FromCat(fish).x, 1, 0.1f);
}

TEST_F(Creature, BitesOnEachNewContactAfterItsCooldown) {
    auto& fish = Spawn({.engage = 0, .exit = 0, .bite = 1.5f}, {8, 0});
    const int health = EmptySea::CatHealth();
    // Puts the fish on the cat for three steps, takes it away so that the next touch is a new
    // contact, and returns the total health lost so far.
    const auto touchAndWait = [&](double seconds) {
        fish.GetTransform().SetPosition(EmptySea::kCat);
        sea.Step(3);
        fish.GetTransform().SetPosition(home);
        sea.Run(seconds);
        return health - EmptySea::CatHealth();
    };
    EXPECT_EQ(touchAndWait(1), 7);
    // The second touch comes about 1 s after the bite, within the 1.5 s cooldown, and costs
    // nothing. The third comes after it has passed and brings the total to 14.
    EXPECT_EQ(touchAndWait(0.5), 7);
    EXPECT_EQ(touchAndWait(0.5), 14);
}

TEST_F(Creature, DiesOnceFliesToTheCatWithoutBitingAndDropsOnArrival) {
    auto& fish = Spawn({.engage = 0, .exit = 0, .bite = 1}, {4, 0});
    const int health = EmptySea::CatHealth();
    const int vibrations = PerApp<DesktopHandset>().vibrationCount;
    // Health goes 10, 6, 2 and then stops at 0 instead of -2.
    for (const auto& [left, vibrated] : {std::pair(6, 0), {2, 0}, {0, 1}}) {
        sea.Run(0.2);  // Past the vibration's cooldown.
        Hit(fish, 4);
        EXPECT_EQ(fish.CurrentHp(), left);
        EXPECT_EQ(PerApp<DesktopHandset>().vibrationCount - vibrations, vibrated) << "only the killing hit vibrates";
    }
    // A hit on a dead creature must not report a second death or drop anything.
    Hit(fish, 4);
    EXPECT_EQ(fish.CurrentHp(), 0);
    EXPECT_EQ(deaths, 1);
    EXPECT_EQ(EmptySea::Caught(), 0);

    // It has faded by the time it nears the cat. The drop counts once it has arrived and gone back
    // to its pool, and the cat's health shows that touching it on the way did no harm.
    ASSERT_TRUE(sea.RunUntil([&] { return Length(FromCat(fish)) < 0.5f; }, 3));
    EXPECT_LT(fish.GetSpriteRenderer().color.a, 1);
    ASSERT_TRUE(sea.RunUntil([&] { return fish.IsIdle(); }, 1));
    EXPECT_EQ(EmptySea::Caught(), 1);
    EXPECT_EQ(deaths, 1);
    EXPECT_EQ(EmptySea::CatHealth(), health);

    // Taken again at once, it is as good as new, and stays where it is put.
    sea.TakeAgain();
    Revive(fish, {8, 0});
    sea.Run(1);
    EXPECT_EQ(fish.CurrentHp(), 10);
    EXPECT_EQ(fish.GetSpriteRenderer().color, Color::White());
    EXPECT_LT(Distance(fish.GetTransform().Position(), home), 0.01f);
}

TEST_F(Creature, TakenAgainInTheMiddleOfItsDeathItStaysWhereItIsPut) {
    auto& fish = Spawn({.engage = 0, .exit = 0}, {4, 0});
    // Stunned, then on its flight to the cat.
    for (const double moment : {0.2, 0.7}) {
        Hit(fish, 10);
        sea.Run(moment);
        sea.TakeAgain();
        Revive(fish, {8, 0});
        sea.Run(1);
        EXPECT_LT(Distance(fish.GetTransform().Position(), home), 0.01f) << moment;
        EXPECT_EQ(fish.GetSpriteRenderer().color, Color::White()) << moment;
    }
}

TEST_F(Creature, DropsOnceHoweverOftenTheDeathIsExited) {
    // The state is driven by hand here, outside the creature's own state machine, so that Exit can
    // be called twice.
    Enemy::AI::FsmDie death;
    death.Enter(Spawn({}, {8, 0}), {});
    death.Exit();
    death.Exit();
    EXPECT_EQ(EmptySea::Caught(), 1);
}

TEST_F(Creature, KilledAsTheDiveEndsItDropsIntoTheInventory) {
    Hit(Spawn({}, {4, 0}), 10);
    // The phase changes while the catch is still on its way, so the item has to land in the
    // inventory rather than in the dive bag.
    PhaseManager::Instance()->ChangePhase(EPhaseType::Tycoon);
    sea.Run(4);
    EXPECT_EQ(CoreDB().ItemDB.GetItemCount(EmptySea::kId), 1);
}

TEST_F(Creature, AShotHitsOneOfTwoThatOverlapAndAMissFliesUntilThePhaseEnds) {
    auto& first = Spawn({}, {8, 0});
    // Relies on the rows that the first Spawn loaded under id 9000, so it must come after it.
    auto& second = sea.Pooled<EnemyController>(
        "{template: Sea/parts/Creature, components: {EnemyController: {enemyAbilityId: 9000}}}");
    Revive(second, {8, 0});
    // Shots may exist already, so the test counts from here.
    const std::size_t strays = ShotsInFlight();

    Shoot({0, 0}, {1, 0});
    Shoot({0, 0}, {0, 1});
    sea.Run(2);
    // One hit of 4 out of 10 + 10 leaves 16; a shot that hit both would leave 12.
    EXPECT_EQ(first.CurrentHp() + second.CurrentHp(), 16);
    EXPECT_EQ(ShotsInFlight(), strays + 1);

    PhaseManager::Instance()->ChangePhase(EPhaseType::Tycoon);
    EXPECT_EQ(ShotsInFlight(), 0u);
}

}  // namespace
}  // namespace saltpaw
