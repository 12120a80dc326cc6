/*
 * Plays the tutorial through a simulated player and checks which step is current, what is shown on
 * screen, and that the lesson can still be finished after something awkward has happened. The
 * tests drive a Pupil, whose PlayUntil stops as soon as the named "Group/Step" is current and
 * whose PlayToTheEnd stops when six groups have ended. In between, a test interferes: it takes
 * items or gold away, dives, cuts a camera move short, or starts again from a saved folder. The
 * two parameterised suites run one such scenario from several steps.
 */
#include <gtest/gtest.h>

#include "engine/scene/World.h"
#include "game/data/DataManager.h"
#include "game/diving/creatures/EnemyController.h"
#include "game/diving/pickups/BuffItemController.h"
#include "game/diving/ui/OxygenTimerUI.h"
#include "game/shell/phases/PhaseManager.h"
#include "game/tutorial/BaseTutorialManager.h"
#include "game/tutorial/TutorialHelper.h"
#include "game/tutorial/overlay/TutorialCanvas.h"
#include "game/tycoon/cooking/CookingHelper.h"
#include "game/view/CameraManager.h"
#include "game/view/UIManager.h"
#include "game/view/markers/PointerArrowController.h"
#include "tests/game/tutorial/Pupil.h"

namespace saltpaw {
namespace {

// GoogleTest accepts only letters, digits and underscores in a parameter's name, so
// "BasicControl/Surface" becomes "BasicControl_Surface".
std::string TestName(const testing::TestParamInfo<std::string>& info) {
    std::string name = info.param;
    std::ranges::replace(name, '/', '_');
    return name;
}

// Asks for a new camera move while the step's own may still be running, and does not wait for it:
// Forget drops the result.
void CutTheShowcaseShort() {
    CameraManager::Instance().ShowMovingCamera({}, 0.1f, 0.1f, true).Forget();
}

TEST(Tutorial, CanBePlayedThroughByTouch) {
    Pupil pupil;
    pupil.Run(2);
    // Nothing has been played yet, so the hint to swipe must be up. Once the step is Dive, the
    // hint must be gone and a marker must show the way instead.
    EXPECT_TRUE(TutorialCanvas::Instance()->SwipeToMove()->IsActiveInHierarchy());
    ASSERT_TRUE(pupil.PlayUntil("BasicControl/Dive"));
    EXPECT_FALSE(TutorialCanvas::Instance()->SwipeToMove()->IsActiveInHierarchy());
    EXPECT_TRUE(Pupil::IsShownTheWay());

    ASSERT_TRUE(pupil.PlayUntil("BasicControl/Hunt"));
    EXPECT_EQ(World::Current().FindFirst<BuffItemController>(), nullptr);
    ASSERT_TRUE(pupil.PlayUntil("BasicControl/Surface"));

    ASSERT_TRUE(pupil.PlayUntil("FirstHunting/ShowDepths"));
    // The oxygen must be exactly the same five seconds later, so the gauge has to stand still
    // while this step plays.
    const Ref tank = UIManager::Instance()->GetUI<OxygenTimerUI>(UIParentType::Main);
    const float oxygen = tank->CurrentOxygen();
    pupil.Run(5);
    EXPECT_EQ(tank->CurrentOxygen(), oxygen);

    ASSERT_TRUE(pupil.PlayToTheEnd());
    // An empty lesson means that no group is playing, which is more than PlayToTheEnd checks: it
    // looks at the saved states.
    EXPECT_EQ(Pupil::Lesson(), "");
    EXPECT_FALSE(Pupil::IsShownTheWay());
}

TEST(Tutorial, IsNotTaughtToHuntWhileThereIsSomethingToCook) {
    LocalData save = Restaurant::SaveWith(0);
    // With no tutorial state and ten sardines in stock, play must begin at UnlockStructure.
    // BasicControl is passed over without being marked as ended.
    save.tutorialData.tutorialStates.Clear();
    save.itemData.items[Pupil::kSardine] = 10;
    Pupil pupil(save);
    pupil.Step();
    EXPECT_TRUE(Pupil::Lesson().starts_with("UnlockStructure/")) << Pupil::Lesson();
    EXPECT_FALSE(Pupil::HasEnded(TutorialGroupType::BasicControl));
}

TEST(Tutorial, MarksTheCreaturesOfTheFirstDiveUntilEachIsCaught) {
    // Search::All takes in inactive objects too, so an arrow that is merely hidden on a creature
    // still counts as a mark.
    const auto isMarked = [](const EnemyController* creature) {
        return creature->Object().GetComponentInChildren<PointerArrowController>(Search::All) != nullptr;
    };
    Pupil pupil;
    ASSERT_TRUE(pupil.PlayUntil("BasicControl/Hunt"));
    pupil.Step(2);
    EXPECT_GT(std::ranges::count_if(World::Current().FindAll<EnemyController>(), isMarked), 0);

    // Stands in for PlayUntil so that the marks can be checked after each step. The search
    // includes creatures that are idle or can't be hit, because those are the ones that must have
    // lost their arrow. The first failure ends the loop.
    while (Pupil::Lesson() == "BasicControl/Hunt" && !testing::Test::HasFailure()) {
        if (TutorialHelper::IsPhase(EPhaseType::Diving)) pupil.Hunt();
        pupil.Step();
        for (const EnemyController* creature : World::Current().FindAll<EnemyController>(Search::All)) {
            if (isMarked(creature)) EXPECT_TRUE(creature->IsHitable() && !creature->IsIdle()) << creature->Name();
        }
    }
    EXPECT_EQ(World::Current().FindFirst<PointerArrowController>(), nullptr);
}

TEST(Tutorial, ACatThatSurfacesWithNoKillIsGivenItsFish) {
    // Declared before the pupil so that it outlives it: the handler added below keeps a reference
    // to it.
    bool hasDived = false;
    Pupil pupil;
    pupil.Dive();
    pupil.Step(2);
    pupil.Surface();
    pupil.Step();
    EXPECT_EQ(CoreDB().ItemDB.GetItemCount(Pupil::kSardine), 6);
    EXPECT_EQ(Pupil::Lesson(), "UnlockStructure/BuyOrderTable");

    // They and the gifts pay for all that is asked before the hatch is marked again.
    PhaseManager::Instance()->GetPhase(EPhaseType::Diving)->OnEnterEvent += [&hasDived] { hasDived = true; };
    // Earn sends the pupil diving when there is nothing to cook, serve or collect, so running
    // short of gold on the way would set the flag.
    ASSERT_TRUE(pupil.PlayUntil("NeedMoreFish/Dive"));
    EXPECT_FALSE(hasDived);
    EXPECT_TRUE(pupil.PlayToTheEnd());
}

TEST(Tutorial, TheFirstGroupDoesNotComeBackWhenTheGivenFishAreGone) {
    Pupil pupil;
    pupil.Dive();
    pupil.Surface();
    ASSERT_TRUE(pupil.PlayUntil("UnlockStructure/BuyKitchen"));
    // Takes the whole stock of sardines, which leaves nothing to cook; the assertion below
    // confirms it, as 0 stands for no recipe.
    CoreDB().ItemDB.DecreaseItem(Pupil::kSardine, CoreDB().ItemDB.GetItemCount(Pupil::kSardine));
    ASSERT_EQ(CookingHelper::GetMostExpensiveCookableRecipeId(), 0);

    // Stopping and starting makes the manager choose a group again, now without the fish that
    // would speak against BasicControl.
    BaseTutorialManager::Instance()->ForceStopTutorial();
    BaseTutorialManager::Instance()->StartTutorial();
    EXPECT_TRUE(Pupil::Lesson().starts_with("UnlockStructure/")) << Pupil::Lesson();
}

TEST(Tutorial, GoesOnAfterTheGiftIsSpentOnSomethingElse) {
    Pupil pupil;
    ASSERT_TRUE(pupil.PlayUntil("UnlockStructure/BuyPickupTable"));
    // With no gold left, Buy has to turn to Earn for whatever the pad still asks.
    CoreDB().ItemDB.DecreaseItem(ItemDatabase::GOLD_COIN, pupil.Gold());
    EXPECT_TRUE(pupil.PlayToTheEnd());
}

TEST(Tutorial, AStepGoesOnWhenItsShowcaseIsCutShort) {
    Pupil pupil;
    // The names must stand in the order of play. PlayUntil only plays forward, so a step that is
    // already past would never come up.
    for (const char* lesson :
         {"UnlockStructure/BuyOrderTable", "UnlockStructure/ShowShip", "FirstHunting/ShowDepths"}) {
        ASSERT_TRUE(pupil.PlayUntil(lesson));
        CutTheShowcaseShort();
    }
    EXPECT_TRUE(pupil.PlayToTheEnd());
}

class TutorialRestart : public testing::TestWithParam<std::string> {};

TEST_P(TutorialRestart, ComesBackToTheSameGroupAndFinishes) {
    const TempFolder folder;
    // This pupil is a temporary and is gone by the end of the statement, so the next one opens the
    // folder after the first has closed down.
    ASSERT_TRUE(Pupil(folder.Path()).PlayUntil(GetParam()));

    Pupil pupil(folder.Path());
    // That group waits for the next dive.
    if (GetParam().starts_with("FirstHunting")) pupil.Dive();
    // Only the group is compared, "CleanGuestTable" for "CleanGuestTable/Clean", because a restart
    // may go back to an earlier step of it.
    EXPECT_TRUE(Pupil::Lesson().starts_with(GetParam().substr(0, GetParam().find('/')))) << Pupil::Lesson();
    EXPECT_TRUE(pupil.PlayToTheEnd());
}

// One step from each of the six groups that PlayToTheEnd waits for.
INSTANTIATE_TEST_SUITE_P(, TutorialRestart,
                         testing::Values("BasicControl/Surface", "UnlockStructure/BuyTable",
                                         "ServeAndGetCustomer/ServeDish", "CleanGuestTable/Clean", "NeedMoreFish/Dive",
                                         "FirstHunting/Surface"),
                         TestName);

class TutorialDive : public testing::TestWithParam<std::string> {};

TEST_P(TutorialDive, NeitherEndsTheStepNorHangsIt) {
    Pupil pupil;
    ASSERT_TRUE(pupil.PlayUntil(GetParam()));
    // Moves off the marked place, where standing could complete the step, and then waits for the
    // marker so that the dive interrupts a step in full swing.
    pupil.WalkTo(pupil.Map().PlayerPoint());
    ASSERT_TRUE(pupil.RunUntil(Pupil::IsShownTheWay));
    pupil.Step(5);

    // Not on foot: the way to the hatch could lead over the very place that the step marks.
    PhaseManager::Instance()->EnterPhaseDiving();
    // Eight seconds under water must neither finish the step nor leave its marker on show.
    pupil.Run(8);
    EXPECT_EQ(Pupil::Lesson(), GetParam());
    EXPECT_FALSE(Pupil::IsShownTheWay());

    pupil.Surface();
    pupil.Step(5);
    EXPECT_EQ(Pupil::Lesson(), GetParam());
    // The marker may take a while to return after surfacing, so it is waited for rather than
    // expected at once.
    EXPECT_TRUE(pupil.RunUntil(Pupil::IsShownTheWay));
    EXPECT_TRUE(pupil.PlayToTheEnd());
}

// Steps that are carried out ashore, so the dive is an interruption in each case and not what the
// step asks for.
INSTANTIATE_TEST_SUITE_P(, TutorialDive,
                         testing::Values("UnlockStructure/BuyTable", "ServeAndGetCustomer/TakeDish",
                                         "ServeAndGetCustomer/ServeDish", "CleanGuestTable/TakeOrder",
                                         "CleanGuestTable/Clean", "NeedMoreFish/SellOut"),
                         TestName);

}  // namespace
}  // namespace saltpaw
