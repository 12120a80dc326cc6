/*
 * Checks the shipped content against the code that uses it: templates load, the keys in
 * AllString.h and the icon names in the tables lead to assets, and lists that belong together
 * match in length. Keys are read from the text of the header while the tests run, and the tables
 * through a started Restaurant, so new entries under the same headings are checked without a
 * change here.
 */
#include <gmock/gmock.h>

#include <sstream>

#include "engine/audio/AudioClip.h"
#include "engine/render/Sprite.h"
#include "framework/data/CommonConfigContainer.h"
#include "framework/services/sound/SoundDatatable.h"
#include "game/data/tables/HrDatatable.h"
#include "game/data/tables/ItemDatatable.h"
#include "game/data/tables/ItemDropDatatable.h"
#include "game/data/tables/RecipeDatatable.h"
#include "game/data/tables/UpgradeDatatable.h"
#include "game/shell/Game.h"
#include "game/shell/assets/FactoryManager.h"
#include "game/shell/assets/ResourceManager.h"
#include "tests/game/tycoon/structures/Restaurant.h"

namespace saltpaw {
namespace {

/// The values of the constants under one heading of the header, so that a new key is checked as soon as it is added.
std::vector<std::string> KeysUnder(std::string_view heading) {
    std::istringstream header(ReadContentFile(TestDataPath("../../game/shell/AllString.h")));
    std::vector<std::string> keys;
    bool isUnder = false;
    for (std::string line; std::getline(header, line);) {
        // A line that starts with two slashes and a space opens or ends a section, so a plain
        // comment between the constants would cut off those below it.
        if (line.starts_with("// ")) isUnder = line.substr(3).starts_with(heading);
        const std::size_t open = line.find("= \"");
        // For x = "Ab"; the match is at 2, the text starts at 5 and the last quote is at 7, which
        // leaves 7 - 2 - 3 = 2 letters.
        if (isUnder && open != std::string::npos) keys.push_back(line.substr(open + 3, line.rfind('"') - open - 3));
    }
    // A heading that was renamed would otherwise check nothing and pass.
    EXPECT_FALSE(keys.empty()) << heading;
    return keys;
}

template <class... Rows>
void ExpectIcons() {
    const auto expect = [](const auto& rows) {
        for (const auto& row : rows) EXPECT_TRUE(ResourceManager::Instance().Image.GetItem(row.iconName)) << row.ID;
    };
    (expect(GetData<Rows>::FindAll()), ...);
}

/// Lists at the same index belong together, so every row must give them one length.
template <class Row>
void ExpectListsOfOneLength(std::initializer_list<std::vector<int> Row::*> lists) {
    const auto& rows = GetData<Row>::FindAll();
    // An empty table would pass the loops below without a check.
    EXPECT_FALSE(rows.empty()) << TypeName<Row>();
    for (const Row& row : rows) {
        for (const auto list : lists)
            EXPECT_EQ((row.*list).size(), (row.**lists.begin()).size()) << TypeName<Row>() << " " << row.ID;
    }
}

TEST(Content, EveryTemplateLoads) {
    const TestApp app;
    // Templates name components, which must be registered before they load.
    RegisterGameComponents(ComponentRegistry::Current());
    for (const AssetLocation& location : Catalogue::Locations<Template>()) {
        EXPECT_NO_THROW(Catalogue::Get<Template>(location.address));
    }
}

TEST(Content, EveryKeyOfTheCodeAndTheTablesHasItsAsset) {
    const Restaurant game(Restaurant::SaveWith(0));
    for (const std::string& key : KeysUnder("Sprites")) EXPECT_TRUE(ResourceManager::Instance().Image.GetItem(key));
    for (const std::string& key : KeysUnder("Effects")) EXPECT_TRUE(Pools().FXController.HasFactory(key)) << key;
    for (const std::string& key : KeysUnder("Floating texts")) {
        // A floating text may have a pool or just a settings asset.
        EXPECT_TRUE(Pools().FloatingText.HasFactory(key) || Catalogue::Find<SettingsAsset>(key)) << key;
    }
    // A row whose value is really 0 fails here as well.
    for (const std::string& key : KeysUnder("Rows of the common-config"))
        EXPECT_NE(CommonConfigContainer<float>::GetValue(key), 0);
    for (const std::string& name : KeysUnder("Rows of the sound")) {
        // Two steps: the name finds the row, and its key finds the clip.
        EXPECT_TRUE(Catalogue::Find<AudioClip>(GetData<SoundDatatable>::Find(name).key)) << name;
    }
    ExpectIcons<ItemDatatable, RecipeDatatable, UpgradeInfoDatatable, HrDatatable, HrBuyDatatable>();
}

TEST(Content, TheListsOfARowThatGoTogetherHaveOneLength) {
    const Restaurant game(Restaurant::SaveWith(0));
    ExpectListsOfOneLength<ItemDropDatatable>({&ItemDropDatatable::groupIds, &ItemDropDatatable::groupCounts});
    ExpectListsOfOneLength<ItemDropGroupDatatable>(
        {&ItemDropGroupDatatable::itemIds, &ItemDropGroupDatatable::itemCounts, &ItemDropGroupDatatable::itemProbs});
    ExpectListsOfOneLength<RecipeDatatable>({&RecipeDatatable::ingredients, &RecipeDatatable::ingredientsCount});
}

}  // namespace
}  // namespace saltpaw
