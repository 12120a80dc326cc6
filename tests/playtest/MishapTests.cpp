// The goal player takes over the saves of a pupil whose tutorial did not go to plan.

#include <gmock/gmock.h>

#include "game/data/DataManager.h"
#include "tests/game/tutorial/Pupil.h"
#include "tests/support/TestData.h"
#include "tools/playtest/players/Playtest.h"

namespace saltpaw {
namespace {

// Plays on from whatever save the folder holds, for eight minutes at most. `tutorialDone` has to
// hold a value above 0, so an empty one fails and so does exactly 0.
void ExpectGoalToFinish(const TempFolder& folder) {
    const PlaytestReport report = RunPlaytest({.player = PlayerKind::Goal, .minutes = 8, .dataDir = folder.Path()});
    EXPECT_THAT(report.errors, testing::IsEmpty());
    EXPECT_FALSE(report.gotStuck);
    EXPECT_THAT(report.tutorialDone, testing::Optional(testing::Gt(0)));
}

using AfterARestart = testing::TestWithParam<std::string>;

TEST_P(AfterARestart, GoalFinishesTheTutorial) {
    const TempFolder folder;
    // The pupil is a temporary and is gone when this statement ends, so the goal player has the
    // folder to itself.
    ASSERT_TRUE(Pupil(folder.Path()).PlayUntil(GetParam()));
    ExpectGoalToFinish(folder);
}

// A test name may hold only letters, digits and underscores, so the slash has to go:
// "CleanGuestTable/Clean" becomes "CleanGuestTable". Names must also differ, so two lessons of one
// group would clash here.
INSTANTIATE_TEST_SUITE_P(Playtest, AfterARestart,
                         testing::Values("BasicControl/Surface", "UnlockStructure/BuyTable",
                                         "ServeAndGetCustomer/ServeDish", "CleanGuestTable/Clean", "NeedMoreFish/Dive",
                                         "FirstHunting/Surface"),
                         [](const auto& lesson) { return lesson.param.substr(0, lesson.param.find('/')); });

TEST(Playtest, GoalFinishesTheTutorialAfterADiveWithNoKill) {
    const TempFolder folder;
    {
        // The block ends the pupil's life before the next player opens the same folder.
        Pupil pupil(folder.Path());
        pupil.Dive();
        pupil.Surface();
        pupil.Step();
        ASSERT_TRUE(Pupil::HasEnded(TutorialGroupType::BasicControl));
    }
    ExpectGoalToFinish(folder);
}

TEST(Playtest, GoalFinishesTheTutorialAfterTheGiftIsSpent) {
    const TempFolder folder;
    {
        Pupil pupil(folder.Path());
        ASSERT_TRUE(pupil.PlayUntil("UnlockStructure/BuyPickupTable"));
        // Takes exactly what the purse holds, and the save is forced before the next step.
        CoreDB().ItemDB.DecreaseItem(ItemDatabase::GOLD_COIN, pupil.Gold());
        DataManager::Instance()->ForceSaveData();
        pupil.Step();
    }
    ExpectGoalToFinish(folder);
}

}  // namespace
}  // namespace saltpaw
