/*
 * Drives the restaurant's popups as a player would, by tapping, walking and pressing back, then
 * checks the text they show and the gold and levels left in the databases. Each test builds a
 * PopupDeck from a save, and its helpers let time pass after an input so that the next check meets
 * a settled screen. Tests that need exact prices put their own rows into the shared data tables
 * after the deck is built and before the popup is opened. Popups are looked up by type, and
 * references to them stay in use through closing and reopening.
 */
#include <gtest/gtest.h>
#include "engine/app/Input.h"
#include "engine/render/Camera.h"
#include "engine/scene/World.h"
#include "engine/ui/widgets/Button.h"
#include "framework/data/GetData.h"
#include "game/data/DataManager.h"
#include "game/data/tables/HrDatatable.h"
#include "game/data/tables/RecipeDatatable.h"
#include "game/data/tables/StatusDatatable.h"
#include "game/player/PlayerManager.h"
#include "game/shell/EventSystem.h"
#include "game/shell/phases/PhaseManager.h"
#include "game/tycoon/popups/PopupHrManagement.h"
#include "game/tycoon/popups/PopupKitchenManagement.h"
#include "game/tycoon/popups/PopupRecipeList.h"
#include "game/tycoon/popups/PopupUpgradeCharacter.h"
#include "game/tycoon/popups/SleepyDisplayUI.h"
#include "game/view/CommonSo.h"
#include "game/view/hud/MainButtonHudUI.h"
#include "tests/game/tycoon/structures/Restaurant.h"
#include "tests/game/view/Screens.h"

namespace saltpaw {
namespace {

/// The restaurant, with a second finger for its buttons.
class PopupDeck final : public Restaurant {
public:
    using Restaurant::Restaurant;

    /// Waits for what the tap opens to stand still.
    void Tap(const Component& target) {
        _thumb.Tap(target);
        Run(0.4);
    }
    void Tap(const Component& whole, std::string_view path) { Tap(PartOf(whole, path)); }
    bool ScrollTo(const Component& target) { return _thumb.ScrollTo(target); }
    // Stepping on the mat is what opens a pad's popup, which then gets the same 0.4 seconds to
    // settle as after a tap.
    void StandOn(int structureId) {
        WalkTo(structureId, "Working/Mat");
        Run(0.4);
    }
    void PressBack() {
        // Sending the key runs no frames by itself, so the two steps give the popups their chance
        // to act on it before the caller looks.
        Input::Current().SendBack();
        Step(2);
    }

private:
    Finger _thumb{1};
};

// Rows join whatever the table already holds. A test that needs its rows to be the whole table
// assigns an empty container first.
template <class Row>
void AddRows(std::string json) {
    ContainerOf<Row>::Current().LoadJson(std::move(json));
}

bool IsPriceRed(const Component& row) {
    return PartOf<Text>(row, "Buy/Cost/Price").GetColor() == CommonSo::Get().redColor;
}

TEST(Popups, OpenOnTheirPadsAndCloseByWalkingOffTheBackKeyAndTheCross) {
    PopupDeck deck(Restaurant::FullSave(0));
    auto& gear = ScreenOf<PopupUpgradeCharacter>();
    // Closed up front, so that the first round sees the pad open the popup and not one that was
    // already showing.
    gear.Close();
    const std::pair<int, const AwningPopup*> pads[] = {{Restaurant::kGearStall, &gear},
                                                       {Restaurant::kStaffDesk, &ScreenOf<PopupHrManagement>()},
                                                       {Restaurant::kRecipeDesk, &ScreenOf<PopupKitchenManagement>()}};
    for (const auto& [pad, popup] : pads) {
        for (const std::string_view way : {"walk", "back", "cross"}) {
            SCOPED_TRACE(fmt::format("pad {}, {}", pad, way));
            deck.StandOn(pad);
            ASSERT_TRUE(Shows(*popup));
            if (way == "back") deck.PressBack();
            if (way == "cross") deck.Tap(*popup, "Window/Awning/Close");
            // Only the walking round still has its popup open here, as nothing has closed it yet;
            // the back key and the cross have done their work.
            EXPECT_EQ(Shows(*popup), way == "walk");
            // Done in all three rounds, not just the walking one: the cat must be off the mat
            // before the next StandOn can step onto it again.
            deck.WalkTo(deck.PointOf(pad, "Working/Mat") - Vec2(0, 1.6f));
            EXPECT_FALSE(Shows(*popup));
        }
    }
}

TEST(Popups, DoNotFollowTheCatIntoTheSea) {
    PopupDeck deck(Restaurant::SmallSave(0));
    deck.Tap(ScreenOf<MainButtonHudUI>(), "Staff");
    ASSERT_TRUE(Shows(ScreenOf<PopupHrManagement>()));
    // No frame runs between this call and the check, so the popup has to close within the phase
    // change itself.
    PhaseManager::Instance()->EnterPhaseDiving();
    EXPECT_FALSE(Shows(ScreenOf<PopupHrManagement>()));
}

TEST(PopupHrManagement, AHireUncoversItsStatsAndEveryOpeningStartsOnTheFirstTab) {
    PopupDeck deck(Restaurant::SmallSave(100000));
    auto& popup = ScreenOf<PopupHrManagement>();
    const auto& kinds = GetData<HrDatatable>::FindAll();
    // The first offer of the second kind is the hire itself. Until it is bought, it is the only
    // row on that tab.
    const HrBuyDatatable& hire = GetData<HrBuyDatatable>::Find(kinds.at(1).buyItemIds.at(0));
    const auto& heading = PartOf<Text>(popup, "Window/Page/Banner/Heading");

    deck.Tap(ScreenOf<MainButtonHudUI>(), "Staff");
    deck.Tap(*BoxesOf<HrToggleItemBox>(popup).at(1));
    EXPECT_EQ(heading.GetText(), kinds[1].nameKey);
    ASSERT_EQ(BoxesOf<HrBuyItemBox>(popup).size(), 1u);

    deck.Tap(*BoxesOf<HrBuyItemBox>(popup)[0], "Buy");
    EXPECT_EQ(deck.Gold(), 100000 - hire.levelPrice);
    // An offer nobody has bought counts as level 1, so one purchase leaves it at 2.
    EXPECT_EQ(CoreDB().UpgradeDB.GetHrUpgradesLevel(hire.ID), 2);
    EXPECT_EQ(BoxesOf<HrBuyItemBox>(popup).size(), 3u);

    deck.PressBack();
    EXPECT_FALSE(Shows(popup));
    deck.Tap(ScreenOf<MainButtonHudUI>(), "Staff");
    // The popup was closed on the second tab, so the first kind's heading shows that the choice of
    // tab is not kept.
    EXPECT_EQ(heading.GetText(), kinds[0].nameKey);
}

// The price is level times levelPrice and the value is baseValue plus levelValue for each level
// above 1. At level 2 that makes 2 * 100 = 200 gold and 1.5 + 0.5 = 2, with 2.5 to come.
TEST(PopupHrManagement, AnOfferCostsItsLevelTimesItsPriceUntilMax) {
    PopupDeck deck(Restaurant::SmallSave(299));
    AddRows<HrBuyDatatable>(R"([{"ID": 9000, "nameKey": "Nap", "descriptionKey": "Zzz", "iconName": "GoldCoin",
                                 "maxLevel": 3, "baseValue": 1.5, "levelValue": 0.5, "levelPrice": 100}])");
    ContainerOf<HrDatatable>::Current() = {};
    // The -1 is an empty slot and yields no row, so offer 9000 comes first. Of the two kinds, only
    // the one with hrType 1 gets a tab.
    AddRows<HrDatatable>(R"([{"ID": 1, "hrType": 1, "iconName": "GoldCoin", "buyItemIds0": -1, "buyItemIds1": 9000},
                             {"ID": 2, "hrType": 0}])");
    EventSystem::ClearAllEvent();  // The restaurant knows no such offer.
    deck.Tap(ScreenOf<MainButtonHudUI>(), "Staff");
    EXPECT_EQ(BoxesOf<HrToggleItemBox>(ScreenOf<PopupHrManagement>()).size(), 1u);
    const HrBuyItemBox& row = *BoxesOf<HrBuyItemBox>(ScreenOf<PopupHrManagement>()).at(0);
    EXPECT_EQ(TextsOf(row), "Lv.1|Nap|Zzz|1.5 > 2|100");
    EXPECT_FALSE(IsPriceRed(row));

    deck.Tap(row, "Buy");
    // The first tap takes 100 of the 299 gold. This one would need 200 with 199 left, so it is
    // refused and changes nothing.
    deck.Tap(row, "Buy");
    EXPECT_EQ(deck.Gold(), 199);
    EXPECT_EQ(TextsOf(row), "Lv.2|Nap|Zzz|2 > 2.5|200");
    EXPECT_TRUE(IsPriceRed(row));

    // 199 + 801 makes 1000. The next tap pays 200 and reaches maxLevel 3, and the one after it
    // must cost nothing, which leaves 800.
    CoreDB().ItemDB.IncreaseItem(ItemDatabase::GOLD_COIN, 801);
    deck.Tap(row, "Buy");
    deck.Tap(row, "Buy");
    EXPECT_EQ(deck.Gold(), 800);
    EXPECT_EQ(TextsOf(row), "Lv.3|Nap|Zzz|2.5|Max");
    EXPECT_TRUE(Ref(row.GetTransform().Find("Buy/Cost/Coin"))->Object().IsActive()) << "the coin stays by Max";
}

TEST(PopupUpgradeCharacter, SellsEachPriceRowOnceAndPublishesTheIncrement) {
    PopupDeck deck(Restaurant::FullSave(1000));
    ContainerOf<StatusDatatable>::Current() = {};
    ContainerOf<UpgradeInfoDatatable>::Current() = {};
    AddRows<StatusDatatable>(R"([{"ID": 100, "statusType": 1, "statusValue": 5}, {"ID": 100}])");
    // Both upgrades carry ID 3000 and must still appear as two rows. Fur raises status 2, which
    // has no row in the status table, so its value starts at 0.
    AddRows<UpgradeInfoDatatable>(R"([
        {"ID": 3000, "nameKey": "Claws", "descriptionKey": "Ow", "iconName": "GoldCoin", "statusType": 1, "value": 0.5,
         "upgradeCostId": 9000},
        {"ID": 3000, "nameKey": "Fur", "descriptionKey": "Soft", "iconName": "GoldCoin", "statusType": 2, "value": 1,
         "upgradeCostId": 9001}])");
    // Rows of one ID are told apart by level, and an upgrade without a row for its current level
    // is at Max. Claws can be bought at levels 1 and 2; Fur starts at level 1 with a price only
    // for level 0, so it is never for sale.
    AddRows<UpgradeCostDatatable>(R"([{"ID": 9000, "level": 1, "cost": 10}, {"ID": 9000, "level": 2, "cost": 30},
                                      {"ID": 9001, "level": 0, "cost": 1}])");
    std::vector<float> published;
    EventSystem::OnUpgradeCharacter() += [&](const UpgradeCharacterData& data) { published.push_back(data.Value); };
    deck.StandOn(Restaurant::kGearStall);
    const auto rows = BoxesOf<UpgradeItemBox>(ScreenOf<PopupUpgradeCharacter>());
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(TextsOf(*rows[0]), "Lv.1|Claws|Ow|5 > 5.5|10");
    EXPECT_EQ(TextsOf(*rows[1]), "Lv.1|Fur|Soft|0|Max");

    // Claws takes 10 and then 30 gold, leaving 960. The third tap on it and the one on Fur find no
    // price row, so they neither charge nor publish.
    for (const UpgradeItemBox* row : {rows[0], rows[0], rows[0], rows[1]}) deck.Tap(*row, "Buy");
    EXPECT_EQ(deck.Gold(), 960);
    // Listeners get the increment of each purchase, 0.5 twice, and not the new totals 5.5 and 6.
    EXPECT_EQ(published, (std::vector{0.5f, 0.5f}));
    EXPECT_EQ(TextsOf(*rows[0]), "Lv.3|Claws|Ow|6|Max");
    // Red does not mean too poor here: 960 gold is left, but the price reads Max.
    EXPECT_TRUE(IsPriceRed(*rows[0]));
}

TEST(Popups, TheLastRowOfEachCanBeReachedAndUsed) {
    LocalData save = Restaurant::FullSave(1'000'000);
    const int hireFisher = 5030;
    // Level 2 is what a single purchase leaves, so this offer counts as bought once.
    save.upgradeData.hrUpgrades[hireFisher] = 2;
    PopupDeck deck(save);
    // Success is judged by gold alone. A row whose button cannot be scrolled into reach is not
    // tapped, so it reports false like a refused purchase.
    const auto buys = [&](const Component& row) {
        const int before = deck.Gold();
        if (deck.ScrollTo(PartOf(row, "Buy"))) deck.Tap(row, "Buy");
        return deck.Gold() < before;
    };

    deck.Tap(ScreenOf<MainButtonHudUI>(), "Staff");
    deck.Tap(*BoxesOf<HrToggleItemBox>(ScreenOf<PopupHrManagement>()).back());
    EXPECT_TRUE(buys(*BoxesOf<HrBuyItemBox>(ScreenOf<PopupHrManagement>()).back()));
    deck.PressBack();

    deck.Tap(ScreenOf<MainButtonHudUI>(), "Kitchen");
    const RecipeConfigItemBox& stove = *BoxesOf<RecipeConfigItemBox>(ScreenOf<PopupKitchenManagement>()).back();
    ASSERT_TRUE(deck.ScrollTo(PartOf(stove, "Recipes")));
    deck.Tap(stove, "Recipes");
    EXPECT_TRUE(Shows(ScreenOf<PopupRecipeList>()));
    // The recipe list lies over the kitchen popup and each press closes one of them, so it takes
    // two to clear the screen before the walk.
    deck.PressBack();
    deck.PressBack();

    deck.StandOn(Restaurant::kGearStall);
    EXPECT_TRUE(buys(*BoxesOf<UpgradeItemBox>(ScreenOf<PopupUpgradeCharacter>()).back()));
}

TEST(SleepyDisplayUI, HasButtonsForTheThreeLongestAsleepAndEachShowsItsCat) {
    LocalData save = Restaurant::FullSave(0);
    const int hireServer = 5010;
    // Level 1 means no cat, so level 5 gives four servers, one more than there are buttons.
    save.upgradeData.hrUpgrades[hireServer] = 5;
    PopupDeck deck(save);
    const std::vector<NpcServer*> cats = World::Current().FindAll<NpcServer>();
    ASSERT_EQ(cats.size(), 4u);
    // The cats fall asleep in index order, which makes cats[0] the longest asleep. They are spread
    // over every second table so that each has its own place on screen.
    for (int i = 0; NpcServer * cat : cats) {
        cat->GetTransform().SetPosition(ToVec3(deck.PointOf(Restaurant::kFirstTable + 2 * i++, "Working/Tips")));
        cat->Sleep();
    }
    deck.Run(2);
    const auto buttons = [] { return BoxesOf<SleepyItemBox>(ScreenOf<SleepyDisplayUI>()); };
    EXPECT_EQ(buttons().size(), 3u);

    // Waking the second cat leaves 0, 2 and 3, so the fourth cat moves up into the last button.
    cats[1]->DoAwake();
    deck.Run(0.5);
    ASSERT_EQ(buttons().size(), 3u);
    const auto onScreen = [](Vec3 position) { return Vec2(Camera::Main()->WorldToViewportPoint(position)); };
    // Measured before the tap, while the view is on the player: this is the spot where the chosen
    // cat should appear.
    const Vec2 middle = onScreen(Player().GetPositionVec3());
    deck.Tap(*buttons()[2]);
    EXPECT_LT(Distance(onScreen(cats[3]->GetTransform().Position()), middle), 0.02f);
    // The look at the cat is temporary; after another second the player is back at the same spot
    // on screen.
    deck.Run(1);
    EXPECT_LT(Distance(onScreen(Player().GetPositionVec3()), middle), 0.02f);
}

TEST(PopupKitchenManagement, LeadsToTheRecipeListWhereOnlyKnownRecipesCanBeChosen) {
    PopupDeck deck(Restaurant::SmallSave(0));
    // Adding 5 and 4 of the ingredients allows 5 / 2 = 2 and 4 / 1 = 4 portions, and the smaller
    // number is shown as x2. The ingredient with count 0 neither limits this nor appears in the
    // row.
    AddRows<RecipeDatatable>(R"([{"ID": 9000, "nameKey": "Stew", "iconName": "GoldCoin", "price": 77, "cookingTime": 60,
        "ingredients0": 1010, "ingredients1": 1009, "ingredients2": 1011,
        "ingredientsCount0": 2, "ingredientsCount1": 0, "ingredientsCount2": 1}])");
    CoreDB().ItemDB.IncreaseItem(1010, 5);
    CoreDB().ItemDB.IncreaseItem(1011, 4);
    auto& kitchen = ScreenOf<PopupKitchenManagement>();
    auto& list = ScreenOf<PopupRecipeList>();

    deck.Tap(ScreenOf<MainButtonHudUI>(), "Kitchen");
    const auto stoves = BoxesOf<RecipeConfigItemBox>(kitchen);
    ASSERT_EQ(stoves.size(), 6u);
    EXPECT_EQ(PartOf<Text>(*stoves[0], "Title").GetText(), "???");
    deck.Tap(*stoves[1], "Recipes");
    EXPECT_FALSE(Shows(list));
    deck.Tap(*stoves[0], "Recipes");
    ASSERT_TRUE(Shows(list));

    const RecipeItemBox& stew = *BoxesOf<RecipeItemBox>(list).back();
    EXPECT_EQ(TextsOf(stew), "Lv.1|Stew|2|1|77|x2|portions");
    // The new recipe is last in the list and starts out of reach, so the scroll before each tap on
    // it is needed.
    EXPECT_FALSE(Finger::CanReach(stew));
    ASSERT_TRUE(deck.ScrollTo(stew));
    deck.Tap(stew);
    // Tapping a recipe that is not unlocked chooses nothing and leaves the list open, whereas a
    // successful choice closes it.
    EXPECT_TRUE(Shows(list));
    deck.PressBack();
    EXPECT_FALSE(Shows(list));
    ASSERT_TRUE(Shows(kitchen));

    CoreDB().RecipeDB.UnlockRecipe(9000);
    deck.Tap(*stoves[0], "Recipes");
    ASSERT_TRUE(deck.ScrollTo(stew));
    deck.Tap(stew);
    EXPECT_FALSE(Shows(list));
    EXPECT_EQ(PartOf<Text>(*stoves[0], "Title").GetText(), "Stew");
    deck.PressBack();
    EXPECT_FALSE(Shows(kitchen));
}

}  // namespace

}  // namespace saltpaw
