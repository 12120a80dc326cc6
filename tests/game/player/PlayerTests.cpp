/*
 * Plays the cat through walking, diving, shooting, being hit and coming home, mostly in a running
 * restaurant with a simulated finger on the joystick. PlayerCat holds the shared steps: Dive
 * empties the sea so that a test sees just the targets it adds, and SpeedTowards steers and
 * measures. Expected speeds, power and health are read from the tables, so rebalancing does not
 * break the tests. Much depends on the phase, so a test that needs a fresh dive goes back to the
 * restaurant first.
 */
#include <gmock/gmock.h>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/Camera.h"
#include "framework/data/GetData.h"
#include "framework/services/sound/SoundManager.h"
#include "game/data/DataManager.h"
#include "game/data/tables/StatusDatatable.h"
#include "game/data/tables/UpgradeDatatable.h"
#include "game/diving/DivingMapController.h"
#include "game/diving/ProjectileObject.h"
#include "game/player/PlayerController.h"
#include "game/player/PlayerManager.h"
#include "game/shell/assets/FactoryManager.h"
#include "game/shell/phases/PhaseManager.h"
#include "game/tutorial/TutorialHelper.h"
#include "game/tycoon/cooking/CuisineObject.h"
#include "game/view/hud/ControllerUI.h"
#include "tests/game/tycoon/structures/Restaurant.h"
#include "tests/support/Dummy.h"

namespace saltpaw {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Group 100 holds the cat's values before upgrades. The type must have a row there, as the result
// of the search is used directly.
float BaseStat(StatusType type) {
    return std::ranges::find(GetData<StatusDatatable>::FindGroup(100), type, &StatusDatatable::statusType)->statusValue;
}

// What one upgrade level adds to a value, taken from the first row for that type.
float StepOf(StatusType type) {
    return std::ranges::find(GetData<UpgradeInfoDatatable>::FindAll(), type, &UpgradeInfoDatatable::statusType)->value;
}

TEST(StatusSystem, FillsWholeHealthAtEachDiveAndKeepsItInRange) {
    TestApp app;
    // Group 7 is a sound set without a row for the swimming speed, and group 8 lists one type
    // twice to provoke the error at the end.
    ContainerOf<StatusDatatable>::Current().LoadJson(
        R"([{"ID":7,"statusType":2,"statusValue":10.9},{"ID":7,"statusType":1,"statusValue":3},
        {"ID":8,"statusType":2,"statusValue":1},{"ID":8,"statusType":2,"statusValue":2}])");
    Transform& cat = SceneObject::Create("Cat").GetTransform();
    PlayerSystem::StatusSystem status;
    status.InitializeStatuses(cat, 7);
    // A type without a row reads as 0.
    EXPECT_EQ(status.GetStatusValue(StatusType::MoveSpeedWater), 0);
    status.OnEnterDiving();
    EXPECT_EQ(status.MaxHp(), 10);

    // The upgrade raises the value to 15.9 at once, but health in use follows at the next dive.
    // Until then the limit is 10, the whole part of 10.9, so losing 25 stops at 0 and gaining 30
    // stops at 10. The next dive then fills it to 15.
    EventSystem::Notice(ObserveEventType::OnUpgradeCharacter, UpgradeCharacterData(StatusType::MaxHp, 5));
    EXPECT_FLOAT_EQ(status.GetStatusValue(StatusType::MaxHp), 15.9f);
    EXPECT_EQ(status.MaxHp(), 10);
    status.DecreaseHp(25);
    EXPECT_EQ(status.CurrentHp(), 0);
    status.IncreaseHp(30);
    EXPECT_EQ(status.CurrentHp(), 10);
    status.OnEnterDiving();
    EXPECT_EQ(status.CurrentHp(), 15);

    EXPECT_THROW(status.InitializeStatuses(cat, 8), ContentError);
}

// Lets three seconds pass before each test begins, so that the game has settled.
struct PlayerCat : testing::Test {
    explicit PlayerCat(const LocalData& save = Restaurant::SaveWith(0)) : game(save) { game.Run(3); }

    static PlayerController& Cat() { return *Player().Controller(); }
    static Transform& Part(std::string_view name) { return *TutorialHelper::FindChild(Cat().GetTransform(), name); }
    // Asks about the whole hierarchy, so a part under a hidden parent counts as hidden.
    static bool Shows(std::string_view name) { return Part(name).Object().IsActiveInHierarchy(); }
    static bool IsIn(EPhaseType phase) { return PhaseManager::Instance()->CurrentPhaseType() == phase; }
    static void Hit(int damage) { Cat().TakeHit({.PowerInfo = {.Damage = damage}}); }

    /// Into a sea with nothing in it.
    void Dive() {
        // The step lets the phase enter its map first. Leaving the map by hand then clears it
        // while the phase stays Diving, so the cat goes on swimming.
        PhaseManager::Instance()->EnterPhaseDiving();
        game.Step();
        World::Current().FindFirst<DivingMapController>()->OnLeaveDiving();
    }
    /// Leaves the stick held.
    float SpeedTowards(Vec2 stick) {
        // Two steps let the new direction take hold, then three are measured. At 60 steps a second
        // these last 1/20 second, hence the factor 20.
        EXPECT_TRUE(finger.Steer(*TheJoystick(), stick));
        game.Step(2);
        const Vec2 from = Player().GetPositionVec2();
        game.Step(3);
        return Distance(from, Player().GetPositionVec2()) * 20;
    }
    // The offset counts from where the player is now; a target does not follow if the player moves
    // on. The added Dummy records the damage of each hit.
    Dummy& Target(Vec2 offset) {
        const Vec2 at = Player().GetPositionVec2() + offset;
        return game
            .Spawn(fmt::format("{{tag: Enemy, layer: Enemy, position: [{}, {}], components: {{Body2D: {{}}, "
                               "CircleCollider2D: {{radius: 0.3, trigger: true}}}}}}",
                               at.x, at.y))
            .AddComponent<Dummy>();
    }
    static CuisineObject& GiveDish() {
        CuisineObject& dish = *Pools().CuisineObject.GetDefaultObject();
        dish.UpdateItem(Restaurant::kGrilledSardine);
        Player().AddCuisine(&dish);
        return dish;
    }

    Restaurant game;
    Finger finger;
};

TEST_F(PlayerCat, WalksAtOneSpeedAndKeepsFacingTheWayItWent) {
    // The stick is pushed just 0.28 of the way, yet full speed is expected: the push sets the
    // direction, not the pace.
    EXPECT_NEAR(SpeedTowards({-0.2f, 0.2f}), BaseStat(StatusType::MoveSpeedTycoon), 0.01);
    finger.Lift();
    game.Run(0.5);
    EXPECT_FALSE(Player().IsMoving());
    EXPECT_TRUE(Shows("Nape"));
    // The x part of the model's own x axis turns negative when the model is mirrored, which means
    // it faces left. The finger is already lifted, so the facing must have been kept.
    EXPECT_LT(Part("Model").LocalToWorld().x.x, 0);

    EXPECT_NEAR(SpeedTowards({0, -1}), BaseStat(StatusType::MoveSpeedTycoon), 0.01);
    EXPECT_FALSE(Shows("Nape"));
    EXPECT_GT(Part("Model").LocalToWorld().x.x, 0);
}

TEST_F(PlayerCat, CannotWalkOffTheDeck) {
    const Vec3 start = Player().GetPositionVec3();
    for (const Vec2& way : {Vec2(1, 0), Vec2(0, -1), Vec2(0, 1)}) {
        Player().SetPosition(start);
        finger.Steer(*TheJoystick(), way);
        game.Run(12);
        // The stick is still held, so the cat counts as moving although the edge stops it. Twelve
        // seconds are given to reach that edge.
        EXPECT_TRUE(Player().IsMoving());
        EXPECT_LT(SpeedTowards(way), 0.1f);
    }
}

struct UpgradedCat : PlayerCat {
    // Static because the save is needed for the base class constructor, before this object exists.
    static LocalData Save() {
        LocalData save = Restaurant::SaveWith(0);
        save.upgradeData.upgradeLevels = {{StatusType::MoveSpeedTycoon, 3}, {StatusType::MaxHp, 2}};
        return save;
    }
    UpgradedCat() : PlayerCat(Save()) {}
};

TEST_F(UpgradedCat, StartsWithItsSavedLevelsAndTakesMoreHealthOnItsNextDive) {
    using enum StatusType;
    // Level 1 is the plain value, so level 3 adds two steps, and the health level of 2 adds one.
    EXPECT_NEAR(SpeedTowards({0, 1}), BaseStat(MoveSpeedTycoon) + 2 * StepOf(MoveSpeedTycoon), 0.01);
    Dive();
    const int health = static_cast<int>(BaseStat(MaxHp) + StepOf(MaxHp));
    EventSystem::Notice(ObserveEventType::OnUpgradeCharacter, UpgradeCharacterData(MaxHp, 5.9f));
    EXPECT_EQ(Cat().MaxHp(), health);

    // Health is refilled on entering the sea, so the cat has to leave it first. Of the 5.9 gained
    // just 5 arrive, as health is a whole number.
    PhaseManager::Instance()->EnterPhaseTycoon();
    Dive();
    EXPECT_EQ(Cat().CurrentHp(), health + 5);
}

TEST_F(PlayerCat, CarriesDishesOnceTaughtUntilItsPawIsFullAndLosesThemInTheSea) {
    // While this tutorial group has yet to be played the cat accepts no dish. Recording it as
    // ended lifts that.
    CoreDB().TutorialDB.SetTutorialState(TutorialGroupType::UnlockStructure, TutorialState::AbleToStart);
    EXPECT_FALSE(Player().IsAddableCuisine());
    CoreDB().TutorialDB.SetTutorialState(TutorialGroupType::UnlockStructure, TutorialState::End);

    EXPECT_FALSE(Shows("Reach"));
    // The first dish is kept to see later that the dive sends it back to its pool. The limit of 20
    // in the loop below stops a cat that never fills up from hanging the test.
    const CuisineObject& dish = GiveDish();
    while (Player().IsAddableCuisine() && Player().CuisineCount() < 20) GiveDish();
    game.Run(0.5);
    EXPECT_TRUE(Shows("Reach"));
    EXPECT_TRUE(Shows("Full"));

    Dive();
    EXPECT_FALSE(Player().IsPopable());
    EXPECT_TRUE(dish.IsIdle());
}

TEST_F(PlayerCat, JumpsAsFarAsTheStickIsPushedAndComesUpInTheSeaDressedForIt) {
    // Called for its side effect: the stick stays held to the right, and the jump takes its
    // direction from that.
    SpeedTowards({0.5f, 0});
    const Vec2 from = Player().GetPositionVec2();
    const Tween jump = Player().DoJumpDiving();
    game.Run(0.3);
    EXPECT_GT(Part("Model").LocalPosition().y, 1);
    ASSERT_TRUE(game.RunUntil([&] { return !jump.IsActive(); }));
    EXPECT_GT(Player().GetPositionVec2().x, from.x + 0.2f);
    // After the jump the body and the ring are hidden. The dive below brings the cat back with
    // helmet, flippers and weapon.
    EXPECT_FALSE(Shows("Model") || Shows("Ring"));

    finger.Lift();
    Dive();
    EXPECT_NEAR(SpeedTowards({0, -1}), BaseStat(StatusType::MoveSpeedWater), 0.01);
    EXPECT_TRUE(Shows("F_Helmat") && Shows("Flipper") && Shows("Weapon"));
}

TEST_F(PlayerCat, ASpeedBuffRunsOutAndNeverComesAshore) {
    Dive();
    Player().GetBuffSpeedUp(2, 0.5f);
    EXPECT_NEAR(SpeedTowards({0, -1}), 2 * BaseStat(StatusType::MoveSpeedWater), 0.01);
    // The buff lasts half a second, and measuring has already used part of it, so it has run out
    // by now.
    game.Run(0.5);
    EXPECT_NEAR(SpeedTowards({0, 1}), BaseStat(StatusType::MoveSpeedWater), 0.01);

    // A buff of 60 seconds would still be running on deck, so the normal speed shows that the
    // change of phase ended it.
    Player().GetBuffSpeedUp(2, 60);
    PhaseManager::Instance()->EnterPhaseTycoon();
    EXPECT_NEAR(SpeedTowards({0, 1}), BaseStat(StatusType::MoveSpeedTycoon), 0.01);
}

TEST_F(PlayerCat, TheSwimmingSoundLoopsOnWhileItSwims) {
    Dive();
    SpeedTowards({0, -1});
    AudioSource* source = nullptr;
    // The source is found by its playing clip, since the sound may come from any of the sources in
    // the world.
    for (AudioSource* each : World::Current().FindAll<AudioSource>()) {
        if (each->IsPlaying() && each->clip->Name() == "Sfx_Swimming") source = each;
    }
    ASSERT_TRUE(source);

    // Starting the sound again would set the volume again.
    source->volume = 0.123f;
    game.Run(1);
    EXPECT_TRUE(source->IsPlaying());
    EXPECT_EQ(source->volume, 0.123f);

    finger.Lift();
    game.Step(2);
    EXPECT_FALSE(source->IsPlaying());
}

TEST_F(PlayerCat, ShootsAtTheNearestInRangeOnceACooldownAndStaysOnIt) {
    Dive();
    const int power = static_cast<int>(BaseStat(StatusType::AttackPower));
    Dummy& outOfRange = Target({0, -5.1f});
    // The target 5.1 away is alone for a full second, so the gun has every chance to fire at it by
    // mistake.
    game.Run(1);
    Dummy& further = Target({4, 0});
    Dummy& nearest = Target({-3, 0});
    game.Run(0.5);
    EXPECT_THAT(nearest.hits, ElementsAre(power));

    // At distance 2 this target is now closer than the one at 3, but the gun must stay on the
    // target it has until that is gone.
    further.GetTransform().SetPosition(Player().GetPositionVec3() + Vec3(2, 0, 0));
    game.Run(0.7);
    EXPECT_THAT(nearest.hits, ElementsAre(power, power));
    EXPECT_THAT(further.hits, IsEmpty());

    nearest.Object().Destroy();
    game.Run(0.7);
    EXPECT_THAT(further.hits, ElementsAre(power));
    EXPECT_THAT(outOfRange.hits, IsEmpty());
}

TEST_F(PlayerCat, HitsASmallTargetInEveryDirection) {
    Dive();
    for (int degrees = 0; degrees < 360; degrees += 45) {
        // Turns a vector of length 3 around the cat in steps of 45 degrees; 90 degrees, for
        // example, puts the target straight above. The hit is awaited for 1.1 seconds to allow for
        // both the cooldown and the flight.
        Dummy& target = Target(Euler(0, 0, static_cast<float>(degrees)) * Vec3(3, 0, 0));
        EXPECT_TRUE(game.RunUntil([&] { return !target.hits.empty(); }, 1.1)) << degrees;
        // The old target must be gone before the next one appears, or the gun would stay on it.
        target.Object().Destroy();
        game.Step();
    }
}

TEST_F(PlayerCat, ShootsAlongPlusXAtATargetRightOnTopOfIt) {
    Dive();
    // With no distance to the target there is no direction to aim in, and the shot must still fly
    // somewhere: to the right.
    Target({0, 0});
    ASSERT_TRUE(game.RunUntil([] { return !World::Current().FindAll<ProjectileObject>(Search::Active).empty(); }, 1));
    game.Run(0.3);
    const Vec2 cat = Player().GetPositionVec2();
    const std::vector<ProjectileObject*> shots = World::Current().FindAll<ProjectileObject>(Search::Active);
    ASSERT_FALSE(shots.empty());
    for (const ProjectileObject* shot : shots) {
        const Vec2 fromCat = shot->GetTransform().Position2D() - cat;
        EXPECT_GT(fromCat.x, 3);
        EXPECT_LT(std::abs(fromCat.y), 1);
    }
}

TEST_F(PlayerCat, TakesUpItsGunAfterGatheringButNotOnLandOrOnTheWayUp) {
    // Checks that the gun is put away during gathering and returns whether it is back afterwards.
    // It should be back just in the middle case, while diving.
    const auto isArmedAfterGathering = [] {
        Player().OnStartGathering();
        EXPECT_FALSE(Shows("Weapon"));
        Player().OnEndGathering();
        return Shows("Weapon");
    };
    EXPECT_FALSE(isArmedAfterGathering());
    Dive();
    EXPECT_TRUE(isArmedAfterGathering());
    Player().ExitDiving();
    EXPECT_FALSE(isArmedAfterGathering());
}

TEST_F(PlayerCat, ShrugsOffAHitRightAfterAnotherAndSurfacesWithTheLast) {
    Dive();
    const int full = Cat().CurrentHp();
    Hit(10);
    game.Step(2);
    // The second hit comes two steps after the first and is ignored. Two steps later the cat can
    // be hurt again, so the protection ends within four steps.
    Hit(10);
    EXPECT_EQ(Cat().CurrentHp(), full - 10);

    game.Step(2);
    Hit(9999);
    EXPECT_EQ(Cat().CurrentHp(), 0);
    EXPECT_TRUE(Shows("Tube"));
    // Nothing calls ExitDiving here: running out of health alone must bring the cat home within
    // three seconds.
    ASSERT_TRUE(game.RunUntil([] { return IsIn(EPhaseType::Tycoon); }, 3));
    Dive();
    EXPECT_EQ(Cat().CurrentHp(), full);
}

TEST_F(PlayerCat, RisesOutOfTheViewAndComesHomeOnceHoweverOftenItIsAsked) {
    Dive();
    int phasesLeft = 0;
    // Subscribed after the dive, so leaving the restaurant is not counted.
    EventSystem::OnLeavePhase() += [&](const EmptyData&) { ++phasesLeft; };
    // Swimming up and to the left leaves the cat showing its nape, which the checks after the
    // return need as a starting point.
    SpeedTowards({-1, 1});
    Player().ExitDiving();
    game.Run(0.5);
    // A second request while the first is still under way must not end the phase twice.
    Player().ExitDiving();

    // Viewport heights run from 0 to 1, so above 1 the model has left the top of the screen.
    EXPECT_TRUE(game.RunUntil([] { return Camera::Main()->WorldToViewportPoint(Part("Model").Position()).y > 1; }, 3));
    game.Run(4);
    EXPECT_EQ(phasesLeft, 1);
    EXPECT_TRUE(IsIn(EPhaseType::Tycoon));
    // The ascent moves the model away from the cat and takes the camera off it; both must be back
    // in place on deck.
    EXPECT_EQ(Part("Model").LocalPosition(), Vec3());
    EXPECT_EQ(Camera::Main()->GetTransform().Parent(), &Cat().GetTransform());
    EXPECT_FALSE(Shows("Tube") || Shows("F_Helmat") || Shows("Flipper"));
    EXPECT_FALSE(Shows("Nape")) << "it swam up last, but comes home facing us";
    EXPECT_TRUE(Shows("Ring"));
}

}  // namespace
}  // namespace saltpaw
