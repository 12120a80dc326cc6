/*
 * Boots the game in a test app and checks phase changes, saving, failed starts, the inventory,
 * item drops, events and the loading wave. The saving tests change the gold in memory, let
 * something ask for a save and compare GoldOnDisk, which decodes the file itself, so that memory
 * and disk can be told apart. Tests that harm content run on a copy from CopyOfContent and put a
 * save in place before StartGame. Failures of single file steps are injected with SetFaults.
 */
#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>
#include <limits>

#include "engine/app/Time.h"
#include "engine/storage/DataFolder.h"
#include "framework/data/StorageSettings.h"
#include "game/data/DataManager.h"
#include "game/data/NerimarAnalyticsManager.h"
#include "game/data/save/SaveFormat.h"
#include "game/data/tables/ItemDropDatatable.h"
#include "game/player/PlayerController.h"
#include "game/player/PlayerManager.h"
#include "game/shell/Game.h"
#include "game/shell/LoadingMapSystem.h"
#include "game/shell/assets/FactoryManager.h"
#include "game/shell/phases/PhaseManager.h"
#include "game/tutorial/BaseTutorialManager.h"
#include "game/view/ItemDropManager.h"
#include "game/view/world/BaseMapController.h"
#include "tests/game/tycoon/structures/Restaurant.h"

namespace saltpaw {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::HasSubstr;

constexpr int kGold = ItemDatabase::GOLD_COIN;

/// A copy of the tables and templates that a test may harm; the rest is the shipped content.
fs::path CopyOfContent(const TempFolder& folder) {
    // This app lives for one statement, just to tell where the shipped content is, and is gone
    // before a test makes its own.
    const fs::path shipped = TestApp().GetApp().Options().contentDir;
    const fs::path content = folder.Path();
    for (const char* part : {"tables", "templates"})
        fs::copy(shipped / part, content / part, fs::copy_options::recursive);
    // Links lead to the shipped files themselves, so a test may change only what was copied above.
    for (const char* part : {"art", "audio", "animation", "settings"})
        fs::create_symlink(shipped / part, content / part);
    return content;
}

void PutSave(DataFolder& data, const LocalData& save) {
    data.Replace("data", SaveFormat::Encode(SaveFormat::ToJson(save), StorageSettings::Current().savePassword));
}

int GoldOnDisk() {
    const Bytes file = ReadFile(App::Current().Data().Path() / "data").value();
    return SaveFormat::FromJson(SaveFormat::Decode(file, StorageSettings::Current().savePassword))
        .itemData.items[kGold];
}

TEST(Shell, BootsChangesPhaseBothWaysQuitsAndBootsFromItsSave) {
    const TempFolder folder;
    {
        // The block ends the first game before the second one opens the same folder.
        Restaurant game(Restaurant::SmallSave(7), folder.Path());
        PhaseManager& phases = *PhaseManager::Instance();
        EXPECT_GE(Time::Now(), 3);
        EXPECT_EQ(phases.LastPhaseType(), EPhaseType::Title);

        phases.EnterPhaseDiving();
        game.Run(0.5);
        EXPECT_FALSE(phases.GetPhase(EPhaseType::Tycoon)->IsLive());
        // What a dive gains is kept apart from the inventory and joins it on the way back: 7 + 5 =
        // 12.
        CoreDB().DivingGainItemDB.IncreaseItem(kGold, 5);
        phases.EnterPhaseTycoon();
        game.Run(0.5);
        EXPECT_EQ(game.Gold(), 12);
    }
    Restaurant again(folder.Path());
    EXPECT_EQ(again.Gold(), 12);
    EXPECT_FALSE(again.At(Restaurant::kOrderTable).IsLocked());
}

TEST(Shell, AChangeToTheCurrentPhaseLeavesItAndEntersItAgainAndATypeKeepsItsFirstPhase) {
    Restaurant game(Restaurant::SaveWith(0));
    PhaseManager& phases = *PhaseManager::Instance();
    PhaseBase& tycoon = *phases.GetPhase(EPhaseType::Tycoon);
    std::string trace;
    tycoon.OnLeaveEvent += [&] { trace += "leave|"; };
    tycoon.OnEnterEvent += [&] { trace += "enter|"; };
    EventSystem::OnLeavePhase() += [&](const EmptyData&) { trace += "published|"; };
    phases.ChangePhase(EPhaseType::Tycoon);
    EXPECT_EQ(trace, "leave|published|enter|");
    EXPECT_EQ(phases.LastPhaseType(), EPhaseType::Tycoon);
    EXPECT_TRUE(tycoon.IsActive());

    // Both calls are refused: a type that has a phase keeps it, and null is logged.
    phases.RegisterPhase(EPhaseType::Tycoon, phases.GetPhase(EPhaseType::Diving));
    phases.RegisterPhase(EPhaseType::Title, nullptr);
    EXPECT_EQ(phases.GetPhase(EPhaseType::Tycoon), &tycoon);
    EXPECT_NE(phases.GetPhase(EPhaseType::Title), nullptr);
    EXPECT_THAT(game.TakeErrors(), ElementsAre("Title is null"));
}

TEST(Saving, ThePeriodicSaveRestsWhileThePlayerIsAwayAndStartsAgainAfterwards) {
    for (const bool byPause : {false, true}) {
        Restaurant game(Restaurant::SaveWith(1));
        const auto setAway = [&](bool isAway) {
            // Being away means paused in one round and out of focus in the other, so the flag is
            // turned round for focus.
            byPause ? game.GetApp().SetPaused(isAway) : game.GetApp().SetFocused(!isAway);
        };
        CoreDB().ItemDB.IncreaseItem(kGold, 1);
        setAway(true);
        EXPECT_EQ(GoldOnDisk(), 2);

        CoreDB().ItemDB.IncreaseItem(kGold, 1);
        // 3660 frames pass without a write, and the third coin is in memory only.
        game.Step(61 * 60);
        EXPECT_EQ(GoldOnDisk(), 2);
        setAway(false);
        game.Run(61);
        EXPECT_EQ(GoldOnDisk(), 3);
    }
}

TEST(Saving, WhileALessonPlaysOnlyAForcedSaveIsWritten) {
    LocalData save = Restaurant::SaveWith(1);
    // No lesson counts as done, so one starts with the game.
    save.tutorialData.tutorialStates.Clear();
    Restaurant game(save);
    game.Step();
    ASSERT_TRUE(BaseTutorialManager::Instance()->IsPlayingTutorial());
    CoreDB().ItemDB.IncreaseItem(kGold, 1);
    DataManager::Instance()->SaveData();
    game.GetApp().SetPaused(true);
    game.GetApp().SetPaused(false);
    game.Run(61);
    // A direct request, a pause and the periodic save have all been turned down; the 1 is from the
    // first save.
    EXPECT_EQ(GoldOnDisk(), 1);

    DataManager::Instance()->ForceSaveData();
    EXPECT_EQ(GoldOnDisk(), 2);
}

TEST(Saving, WithoutATutorialManagerOnlyAForcedSaveIsWritten) {
    Restaurant game(Restaurant::SaveWith(1));
    game.Step();
    // Without the manager nothing can say whether a lesson plays, so plain requests are turned
    // down with an error that names it.
    BaseTutorialManager::Instance()->DestroyComponent();
    game.Step();
    CoreDB().ItemDB.IncreaseItem(kGold, 1);
    DataManager::Instance()->SaveData();
    game.Step();
    EXPECT_EQ(GoldOnDisk(), 1);

    DataManager::Instance()->ForceSaveData();
    EXPECT_EQ(GoldOnDisk(), 2);
    EXPECT_THAT(game.TakeErrors(), testing::Each(HasSubstr("BaseTutorialManager")));
}

TEST(Saving, TheRequestsOfOneFrameAreOneWriteOfTheStateLastAskedFor) {
    Restaurant game(Restaurant::SaveWith(1));
    game.Step();
    int writes = 0;
    // Counts renames, one for each file put in place, and returns false so that no step fails.
    game.GetApp().Data().SetFaults([&](FileStep step) { return writes += step == FileStep::Rename, false; });
    for (int i = 0; i < 3; ++i) {
        // Asked for before the coin is added: the last request sees 3 coins, while memory ends
        // with 4. The disk has 3, so the state is taken at the request and not at the write.
        DataManager::Instance()->SaveData();
        CoreDB().ItemDB.IncreaseItem(kGold, 1);
    }
    game.Step();
    EXPECT_EQ(writes, 1);
    EXPECT_EQ(GoldOnDisk(), 3);
    // The fault handler refers to writes, which is destroyed before game, so it has to go first.
    game.GetApp().Data().SetFaults({});
}

TEST(Saving, AFailureOfAnyStepIsLoggedAndLeavesAWholeSave) {
    Restaurant game(Restaurant::SaveWith(1));
    game.Step();
    CoreDB().ItemDB.IncreaseItem(kGold, 1);
    // Whichever step fails, the old file with 1 coin stays whole, although memory has 2.
    for (const FileStep failing : {FileStep::Create, FileStep::Write, FileStep::Flush, FileStep::Rename}) {
        game.GetApp().Data().SetFaults([=](FileStep step) { return step == failing; });
        DataManager::Instance()->ForceSaveData();
        EXPECT_THAT(game.TakeErrors(), ElementsAre(HasSubstr("could not be saved")));
        EXPECT_EQ(GoldOnDisk(), 1);
    }
    game.GetApp().Data().SetFaults({});
}

TEST(Saving, QuittingSavesWhateverTheOrderOfTheManagersInTheScene) {
    // These must match the text of Main.yaml to the letter; take fails the test when they do not.
    constexpr std::string_view kData = "  - {name: DataManager, components: {DataManager: }}\n";
    constexpr std::string_view kTutorial = "  - {template: Tutorial/Tutorial}\n";
    struct Case {
        const char* order;
        std::function<void(std::string& scene)> rearrange;
    };
    const auto take = [](std::string& scene, std::string_view line) {
        const std::size_t at = scene.find(line);
        ASSERT_NE(at, std::string::npos) << line;
        scene.erase(at, line.size());
    };
    // The last two cases move a manager to one end of the scene's list, and the save on quitting
    // has to work all the same.
    const Case cases[] = {
        {"as shipped", [](std::string&) {}},
        {"the save's manager last", [&](std::string& scene) { take(scene, kData), scene.append(kData); }},
        {"the tutorial's manager first",
         [&](std::string& scene) { take(scene, kTutorial), scene.insert(scene.find("  - "), kTutorial); }},
    };
    for (const Case& c : cases) {
        const TempFolder folder;
        const fs::path content = CopyOfContent(folder);
        const fs::path main = content / "templates/Scenes/Main.yaml";
        std::string scene = ReadContentFile(main);
        c.rearrange(scene);
        // The stream is a temporary, so the file is written and closed before the app reads it.
        std::ofstream(main) << scene;

        TestApp app({.contentDir = content});
        PutSave(app.GetApp().Data(), Restaurant::SaveWith(1));
        StartGame();
        ASSERT_TRUE(app.RunUntil([] { return CoreDB().OngoingDB.GetCurrentMap(); }, 10)) << c.order;
        app.Step();
        CoreDB().ItemDB.IncreaseItem(kGold, 4);
        app.GetApp().Quit();
        // The 4 coins were added after the last frame, so 5 on disk means that quitting itself
        // saved.
        EXPECT_EQ(GoldOnDisk(), 5) << c.order;
    }
}

TEST(Saving, ADamagedSaveIsKeptAsideAndTheGameStartsFresh) {
    for (const bool isBadJson : {false, true}) {
        TestApp app;
        // One file decodes but holds JSON that breaks off, the other does not decode at all.
        const Bytes damaged =
            isBadJson ? SaveFormat::Encode("{\"itemData\":", StorageSettings::Current().savePassword) : Bytes{'?', '!'};
        app.GetApp().Data().Replace("data", damaged);
        LocalDatabase save;
        save.LoadData();
        // Replaces the damaged save, so the copy put aside has to exist by now.
        save.SaveData();
        EXPECT_THAT(app.TakeErrors(), ElementsAre(HasSubstr("data.damaged")));
        EXPECT_EQ(app.GetApp().Data().Read("data.damaged"), damaged);
    }
}

TEST(StartUp, AFailedStepEndsTheProgramWithItsReasonAndLeavesTheSaveAlone) {
    struct Case {
        std::function<void(const fs::path& content, DataFolder& data)> harm;
        const char* reason;
    };
    // A table cut short, a table and a template that are missing, and a save that cannot be read
    // each have to be named in the error.
    const Case cases[] = {
        {[](const fs::path& content, DataFolder&) { fs::resize_file(content / "tables/Datatable/Recipe.bytes", 32); },
         "Recipe is damaged"},
        {[](const fs::path& content, DataFolder&) { fs::remove(content / "tables/Datatable/Item.bytes"); },
         "Item is missing"},
        {[](const fs::path& content, DataFolder&) { fs::remove(content / "templates/Npc/NpcFisher.yaml"); },
         "NpcFisher is missing"},
        {[](const fs::path&, DataFolder& data) {
             data.SetFaults([](FileStep step) { return step == FileStep::Read; });
         },
         "/data"},
    };
    for (const Case& c : cases) {
        const TempFolder folder;
        const fs::path content = CopyOfContent(folder);
        TestApp app({.contentDir = content});
        DataFolder& data = app.GetApp().Data();
        PutSave(data, Restaurant::SmallSave(7));
        // Read before the harm, since the last case makes reading through the DataFolder fail; the
        // check at the end reads the file directly for the same reason.
        const Bytes save = *data.Read("data");
        c.harm(content, data);
        StartGame();
        ASSERT_TRUE(app.RunUntil([&] { return app.GetApp().IsQuitRequested(); }, 1)) << c.reason;
        // Quitting normally saves; after a failed start it must leave the file as it was.
        app.GetApp().Quit();
        EXPECT_NE(app.GetApp().ExitCode(), 0);
        EXPECT_THAT(app.TakeErrors(),
                    testing::Contains(testing::AllOf(HasSubstr("cannot start"), HasSubstr(c.reason))));
        EXPECT_EQ(ReadFile(data.Path() / "data"), save) << c.reason;
    }
}

TEST(StartUp, AMapOfAnotherKindGoesBackToItsPoolAndTheCatDivesWithoutIt) {
    const TempFolder folder;
    const fs::path content = CopyOfContent(folder);
    // Puts the tutorial's restaurant map where the dive looks for its stage, so the phase gets a
    // map of the wrong kind.
    fs::copy_file(content / "templates/Map/TycoonStageTutorial.yaml", content / "templates/Map/DivingStage1.yaml",
                  fs::copy_options::overwrite_existing);
    TestApp app({.contentDir = content});
    PutSave(app.GetApp().Data(), Restaurant::SmallSave(7));
    StartGame();
    ASSERT_TRUE(app.RunUntil([] { return CoreDB().OngoingDB.GetCurrentMap(); }, 10));

    PhaseManager::Instance()->EnterPhaseDiving();
    app.Step();
    EXPECT_EQ(PhaseManager::Instance()->CurrentPhaseType(), EPhaseType::Diving);
    EXPECT_THAT(World::Current().FindAll<BaseMapController>(), testing::IsEmpty());
    EXPECT_EQ(Player().GetPositionVec3(), Vec3());
    EXPECT_TRUE(Player().Controller()->IsLive());
}

TEST(Inventory, CountsSaturateAndCannotBeOverdrawn) {
    Restaurant game(Restaurant::SaveWith(5));
    ItemDatabase& items = CoreDB().ItemDB;
    items.DecreaseItem(kGold, 6);
    items.IncreaseItem(kGold, -2);
    // Taking 6 of 5 is refused. Adding -2 is logged but counts as 2, so 5 becomes 7.
    EXPECT_EQ(game.Gold(), 7);
    EXPECT_EQ(game.TakeErrors().size(), 2u);
    // 7 plus the largest int would overflow; the count stops at the largest int.
    items.IncreaseItem(kGold, std::numeric_limits<int>::max());
    game.Run(0.5);
    EXPECT_EQ(game.Gold(), std::numeric_limits<int>::max());
}

TEST(ItemDrops, EveryWeightedItemCanDropAndNoOtherDoes) {
    Restaurant game(Restaurant::SaveWith(0));
    // Loads a drop row that asks for 40 draws from group -7, in which 1001 weighs 0 and the other
    // two items weigh 1 each.
    ContainerOf<ItemDropDatatable>::Current().LoadJson(
        R"([{"ID":-1,"groupIds0":0,"groupCounts0":5,"groupIds1":-7,"groupCounts1":40}])");
    ContainerOf<ItemDropGroupDatatable>::Current().LoadJson(
        R"([{"ID":-7,"itemIds0":1001,"itemIds1":1002,"itemIds2":1003,
        "itemCounts0":1,"itemCounts1":1,"itemCounts2":1,"itemProbs0":0,"itemProbs1":1,"itemProbs2":1}])");
    ItemDropManager::Instance().DropItem(-1);
    ItemDatabase& items = CoreDB().ItemDB;
    EXPECT_EQ(items.GetItemCount(1001), 0);
    EXPECT_GT(items.GetItemCount(1003), 5);
    EXPECT_EQ(items.GetItemCount(1002) + items.GetItemCount(1003), 40);
    EXPECT_GT(CoreDB().RecipeDB.GetUnlockedRecipeIds().size(), 1u);
}

TEST(ItemDrops, ARowWhoseListsDifferInLengthIsLoggedAndDropsNothing) {
    constexpr const char* kDrop = R"({"ID":-1,"groupIds0":-7,"groupCounts0":3})";
    constexpr const char* kGroup = R"({"ID":-7,"itemIds0":1001,"itemCounts0":2,"itemProbs0":1})";
    struct Case {
        const char* drop;
        const char* group;
        const char* error;  ///< Empty for none.
        int dropped;
    };
    // In the first case 3 draws of 2 items make 6. The other cases drop nothing at all, not even
    // for the part of the lists that matches.
    const Case cases[] = {
        {kDrop, kGroup, "", 6},
        {R"({"ID":-1,"groupIds0":-7,"groupIds1":-7,"groupCounts0":3})", kGroup, "drop -1 lists 2 groups and 1 counts",
         0},
        {kDrop, R"({"ID":-7,"itemIds0":1001,"itemIds1":1002,"itemCounts0":2,"itemCounts1":2,"itemProbs0":1})",
         "drop group -7 lists 2 items, 2 counts and 1 weights", 0},
        {kDrop, R"({"ID":-7,"itemIds0":1001,"itemCounts0":2,"itemProbs0":1,"itemProbs1":1})",
         "drop group -7 lists 1 items, 1 counts and 2 weights", 0},
    };
    for (const Case& c : cases) {
        Restaurant game(Restaurant::SaveWith(0));
        ItemDatabase& items = CoreDB().ItemDB;
        const auto countOf = [&] { return items.GetItemCount(1001) + items.GetItemCount(1002); };
        const int before = countOf();
        ContainerOf<ItemDropDatatable>::Current().LoadJson(fmt::format("[{}]", c.drop));
        ContainerOf<ItemDropGroupDatatable>::Current().LoadJson(fmt::format("[{}]", c.group));
        ItemDropManager::Instance().DropItem(-1);
        const std::vector<std::string> errors = game.TakeErrors();
        if (*c.error) EXPECT_THAT(errors, ElementsAre(HasSubstr(c.error)));
        if (!*c.error) EXPECT_THAT(errors, testing::IsEmpty());
        EXPECT_EQ(countOf() - before, c.dropped) << c.error;
    }
}

TEST(Analytics, TheUpgradeStateListsLevelsByAscendingId) {
    const Restaurant game(Restaurant::SaveWith(0));
    CoreDB().UpgradeDB.Data() = {.upgradeLevels = {{StatusType::MaxHp, 3}, {StatusType::AttackPower, 100}},
                                 .hrUpgrades = {{5010, 2}}};
    // Four digits of id and at least two of level: 0001 100, 0002 03, 5010 02. MaxHp was listed
    // first but has the higher id, so the order comes from the ids.
    EXPECT_EQ(NerimarAnalyticsManager::Instance().UpgradeState(), "0001100000203501002");
}

TEST(EventBus, AnEventWithoutAContainerIsLogged) {
    TestApp app;
    int heard = 0;
    EventSystem::OnLeavePhase() += [&](const EmptyData&) { ++heard; };
    // This event has a container but no listener, so it is not an error; TestData has no container
    // and is the one that is logged.
    EventSystem::Notice(ObserveEventType::OnChangeItemAmount, EmptyData());
    EventSystem::Notice(ObserveEventType::OnLeavePhase, EmptyData());
    EventSystem::Notice(ObserveEventType::TestData, Observe::TestData(1));
    EventSystem::ClearAllEvent();
    EventSystem::Notice(ObserveEventType::OnLeavePhase, EmptyData());
    EXPECT_EQ(heard, 1);
    EXPECT_THAT(app.TakeErrors(), ElementsAre(testing::EndsWith("= TestData")));
}

TEST(Transition, TheWaveTakesASecondOfGameTimeAndANewOneCutsItShort) {
    Restaurant game(Restaurant::SaveWith(0));
    std::string done;
    LoadingMapSystem::OnStartEnter([&] { done += 'a'; });
    Time::SetScale(0);
    // 120 frames with time standing do not move the wave on; the 0.9 and 1.1 seconds are counted
    // from here.
    game.Step(120);
    Time::SetScale(1);
    game.Run(0.9);
    EXPECT_EQ(done, "");
    game.Run(0.2);
    EXPECT_EQ(done, "a");

    LoadingMapSystem::OnStartEnter([&] { done += 'b'; });
    LoadingMapSystem::OnStartEnterAfterLoop([&] { done += 'c'; });
    // The second start cuts off the first, whose b is lost, and calls its own c at once.
    EXPECT_EQ(done, "ac");
    game.Run(2);
    EXPECT_EQ(done, "ac");
}

}  // namespace
}  // namespace saltpaw
